#!/usr/bin/env python3
"""A private X server and session bus for tests and benchmarks.

    with XSession() as s:
        subprocess.run([...], env=s.env)

or, for a test written in another language, as a program:

    xsession.py [SCREEN]

prints DISPLAY, XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS as NAME=VALUE
lines and an empty line, and keeps the session until its stdin closes.

Xvfb picks a free display itself (-displayfd) and runs with -noreset, so a
client leaving does not reset the server between runs. Everything started
here is stopped by its own pid on exit, also when a later step fails.
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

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


class XSession:
    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.env = None
        self._xvfb = None
        self._bus_pid = None
        self._runtime = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        self._runtime = tempfile.mkdtemp(prefix="tessimo-xdg-")
        os.chmod(self._runtime, 0o700)
        read_fd, write_fd = os.pipe()
        try:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", self.screen],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
            os.close(write_fd)
            write_fd = None
            number = read_line(read_fd, START_S)
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)
        if not number:
            raise RuntimeError("Xvfb did not start")
        env = dict(os.environ, DISPLAY=f":{number}", XDG_RUNTIME_DIR=self._runtime)
        env.pop("WAYLAND_DISPLAY", None)
        bus = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, check=True,
            timeout=START_S).stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"], self._bus_pid = bus[0], int(bus[1])
        self.env = env

    def __exit__(self, *exc):
        if self._bus_pid:
            try:
                os.kill(self._bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self._bus_pid = None
        if self._xvfb:
            self._xvfb.terminate()
            self._xvfb.wait()
            self._xvfb = None
        if self._runtime:
            shutil.rmtree(self._runtime, ignore_errors=True)
            self._runtime = None
        return False


def main():
    screen = sys.argv[1] if len(sys.argv) > 1 else "1024x768x24"
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))  # stop the servers on the way out
    with XSession(screen) as session:
        for name in ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"):
            print(f"{name}={session.env[name]}")
        print(flush=True)
        sys.stdin.read()  # until the test closes it, or ends


if __name__ == "__main__":
    main()
