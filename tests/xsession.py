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
import subprocess
import tempfile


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
