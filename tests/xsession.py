"""A private X server and session bus for tests and benchmarks.

    with XSession() as s:
        subprocess.run([...], env=s.env)

Xvfb picks a free display itself (-displayfd) and runs with -noreset, so a
client leaving does not reset the server between runs. Everything started
here is stopped by its own pid on exit.
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time


class XSession:
    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.env = None
        self._xvfb = None
        self._bus_pid = None
        self._runtime = None

    def __enter__(self):
        self._runtime = tempfile.mkdtemp(prefix="tessimo-xdg-")
        os.chmod(self._runtime, 0o700)
        read_fd, write_fd = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-noreset", "-nolisten", "tcp",
             "-screen", "0", self.screen],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start")
        env = dict(os.environ, DISPLAY=f":{number}", XDG_RUNTIME_DIR=self._runtime)
        env.pop("WAYLAND_DISPLAY", None)
        bus = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            env=env, capture_output=True, text=True, check=True).stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"], self._bus_pid = bus[0], int(bus[1])
        self.env = env
        return self

    def __exit__(self, *exc):
        if self._bus_pid:
            try:
                os.kill(self._bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if self._xvfb:
            self._xvfb.terminate()
            self._xvfb.wait()
        if self._runtime:
            shutil.rmtree(self._runtime, ignore_errors=True)
        return False


def start_window_manager(env):
    """Starts openbox on the session's display and waits until it manages it and
    has said what it supports (clients read that once, when they connect)."""
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"],
                               env=env, capture_output=True, text=True).stdout
        if "window id" in check and "_NET_FRAME_EXTENTS" in check:
            return wm
        time.sleep(0.05)
    wm.terminate()
    raise RuntimeError("openbox did not start")


def silent_bus(directory):
    """A session bus address whose socket accepts connections and never answers.

    The listening socket is returned too; the bus stays silent while it is open."""
    path = os.path.join(directory, "silent-bus")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(64)  # the kernel completes connections without an accept()
    return f"unix:path={path}", listener


# Owns a name on the session bus until stdin closes; Debian's python3 has gi.
_OWNER = """
import sys
from gi.repository import Gio, GLib
loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, sys.argv[1], Gio.BusNameOwnerFlags.NONE, None,
                 lambda *a: print("owned", flush=True), lambda *a: loop.quit())
GLib.io_add_watch(0, GLib.IO_HUP | GLib.IO_IN, lambda *a: loop.quit())
loop.run()
"""


def own_bus_name(env, name):
    """A process that owns `name` on the session bus of env until it is stopped."""
    owner = subprocess.Popen(["/usr/bin/python3", "-c", _OWNER, name], env=env,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    if owner.stdout.readline().strip() != "owned":
        owner.kill()
        owner.wait()
        raise RuntimeError(f"could not own {name} on the session bus")
    return owner


def main(argv):
    """xsession.py [--screen WxHxD] [--window-manager] -- PROGRAM ARGS...

    Runs PROGRAM on the xcb platform under a private session, with its status."""
    split = argv.index("--")
    options, command = argv[:split], argv[split + 1:]
    screen = options[options.index("--screen") + 1] if "--screen" in options else "1024x768x24"
    with XSession(screen) as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        wm = start_window_manager(env) if "--window-manager" in options else None
        try:
            return subprocess.run(command, env=env).returncode
        finally:
            if wm:
                wm.terminate()
                wm.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
