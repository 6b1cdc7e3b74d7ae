#!/usr/bin/python3
"""A private X server and session bus for tests and benchmarks.

    with XSession() as s:
        subprocess.run([...], env=s.env)

or, for a test written in another language, as a program:

    xsession.py [SCREEN]

prints DISPLAY, XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS as NAME=VALUE
lines and an empty line, and keeps the session until its stdin closes;

    xsession.py [--screen WxHxD] [--window-manager] -- PROGRAM ARGS...

runs PROGRAM in a session of its own (openbox managing it, if asked) and
exits with its status.

Xvfb picks a free display itself (-displayfd) and runs with -noreset, so a
client leaving does not reset the server between runs. Everything started
here is stopped on exit, also when a later step fails; cleanup.guard() sees
to what a killed test cannot stop itself.
"""
import contextlib
import os
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import cleanup
from waiting import wait_for

START_S = 30  # how long a busy machine may take to start a server


def read_line(fd, timeout):
    """The first line written to fd, without its newline; "" if the writer
    closed it or nothing came within timeout seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return ""
        chunk = os.read(fd, 64)
        if not chunk:
            return ""
        data += chunk
    return data.decode().strip()


def started(argv, what, **popen):
    """argv started with a pipe whose write end it is given as {fd}; the first
    line it writes there and the process. Stopped again if no line comes."""
    read_fd, write_fd = os.pipe()
    try:
        process = subprocess.Popen([a.format(fd=write_fd) for a in argv], pass_fds=(write_fd,),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **popen)
        os.close(write_fd)
        write_fd = None
        line = read_line(read_fd, START_S)
    finally:
        os.close(read_fd)
        if write_fd is not None:
            os.close(write_fd)
    if not line:
        cleanup.stop(process)
        raise RuntimeError(f"{what} did not start")
    return line, process


class XSession:
    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.env = None
        self._xvfb = None
        self._bus = None
        self._runtime = None

    def __enter__(self):
        cleanup.guard()
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        self._runtime = tempfile.mkdtemp(prefix="tessimo-xdg-")
        os.chmod(self._runtime, 0o700)
        number, self._xvfb = started(
            ["Xvfb", "-displayfd", "{fd}", "-noreset", "-nolisten", "tcp", "-screen", "0",
             self.screen], "Xvfb")
        cleanup.remove_if_dead(f"/tmp/.X11-unix/X{number}")  # as a killed Xvfb leaves it
        env = dict(os.environ, DISPLAY=f":{number}", XDG_RUNTIME_DIR=self._runtime)
        env.pop("WAYLAND_DISPLAY", None)
        # The bus in the foreground, a child of the test like the X server, its
        # socket in the session's own folder.
        env["DBUS_SESSION_BUS_ADDRESS"], self._bus = started(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}",
             f"--address=unix:path={self._runtime}/bus"], "dbus-daemon", env=env)
        self.env = env

    def __exit__(self, *exc):
        for server in ("_bus", "_xvfb"):
            if getattr(self, server):
                cleanup.stop(getattr(self, server))
                setattr(self, server, None)
        if self._runtime:
            shutil.rmtree(self._runtime, ignore_errors=True)
            self._runtime = None
        return False


@contextlib.contextmanager
def window_manager(env):
    """Openbox on the session's display for the with block: entered once it
    manages the display and has said what it supports (clients read that once,
    when they connect); stopped by its pid on the way out."""
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def managed():
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"],
                               env=env, capture_output=True, text=True).stdout
        return "window id" in check and "_NET_FRAME_EXTENTS" in check

    try:
        if not wait_for(managed, START_S, interval=0.05):
            raise RuntimeError("openbox did not start")
        yield wm
    finally:
        cleanup.stop(wm)


def silent_bus(directory):
    """A session bus address whose socket accepts connections and never answers.

    The listening socket is returned too; the bus stays silent while it is open."""
    path = os.path.join(directory, "silent-bus")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(64)  # the kernel completes connections without an accept()
    return f"unix:path={path}", listener


# Owns a name on the session bus until stdin closes (python3-gi).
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
    owner = subprocess.Popen([sys.executable, "-c", _OWNER, name], env=env,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    if owner.stdout.readline().strip() != "owned":
        cleanup.stop(owner)
        raise RuntimeError(f"could not own {name} on the session bus")
    return owner


def serve(screen):
    """Keeps a session for a test written in another language: prints its
    variables and an empty line, and holds it until stdin closes."""
    cleanup.guard()  # SIGTERM stops the servers on the way out
    with XSession(screen) as session:
        for name in ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"):
            print(f"{name}={session.env[name]}")
        print(flush=True)
        sys.stdin.read()  # until the test closes it, or ends
    return 0


def run(options, command):
    """Runs command on the xcb platform under a private session; its status."""
    screen = options[options.index("--screen") + 1] if "--screen" in options else "1024x768x24"
    cleanup.guard()
    with XSession(screen) as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        with window_manager(env) if "--window-manager" in options else contextlib.nullcontext():
            program = subprocess.Popen(command, env=env)
            try:
                return program.wait()
            finally:
                cleanup.stop(program)


def main(argv):
    if "--" in argv:
        split = argv.index("--")
        return run(argv[:split], argv[split + 1:])
    return serve(argv[0] if argv else "1024x768x24")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
