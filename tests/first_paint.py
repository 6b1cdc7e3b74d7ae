#!/usr/bin/python3
"""A program run until its window is first painted, watched from outside: the
program needs no switch of its own for it.

On X11 the first paint is the first drawing on the screen, as the X DAMAGE
extension reports it for the root window: on a private screen where nothing
else draws (no window manager), that is the program's first flush. Every
window it shows that takes WM_DELETE_WINDOW is then asked to close, as its
close box would, and the program is to end by itself. On Wayland
(QT_QPA_PLATFORM=wayland) it is the first wl_surface.commit after a buffer
was attached, read from the client's own WAYLAND_DEBUG log; as only the
compositor can ask a Wayland window to close, the program is then ended
with SIGTERM.

    first_paint.py [--terminate] PROGRAM [ARGS...]

runs PROGRAM so on the display its environment names and exits with 0 if it
painted and ended as asked; else it says why on one line and exits with 1.
--terminate ends it with SIGTERM on X11 too. X11 needs python3-xlib.
"""
import os
import select
import signal
import subprocess
import sys
import threading
import time

PATIENCE_S = 30  # for a start or an end on a slow, busy machine


class Run:
    """What became of one run."""

    def __init__(self, painted=False, returncode=None, stderr="", seconds=None,
                 peak_rss_kib=None, fault=""):
        self.painted = painted          # the window was painted
        self.returncode = returncode    # None: still running when given up on (then killed)
        self.stderr = stderr
        self.seconds = seconds          # from just before the exec to the first paint
        self.peak_rss_kib = peak_rss_kib  # the program's peak RSS at the first paint
        self.fault = fault              # why it is not a good run, or ""

    @property
    def ok(self):
        return not self.fault


def run(argv, env, timeout=PATIENCE_S, cwd=None, terminate=False):
    """Runs argv under env until its first paint and asks it to end; a Run.
    terminate: end it on X11 too with SIGTERM, so that it runs no code of its
    own after the paint (a memory checker's count at exit is the count then)."""
    if env.get("QT_QPA_PLATFORM", "").startswith("wayland"):
        return _wayland(argv, env, timeout, cwd)
    return _x11(argv, env, timeout, cwd, terminate)


class _Stderr:
    """The program's stderr, read as it comes so that it never blocks on it."""

    def __init__(self, pipe, on_line=None):
        self.lines = []
        self._on_line = on_line
        self._thread = threading.Thread(target=self._read, args=(pipe,), daemon=True)
        self._thread.start()

    def _read(self, pipe):
        for line in iter(pipe.readline, ""):
            self.lines.append(line)
            if self._on_line:
                self._on_line(line)
        pipe.close()

    def text(self):
        self._thread.join(PATIENCE_S)
        return "".join(self.lines)


def _peak_rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def _end(process, stderr, ask, timeout):
    """Asks the process to end (ask()), waits for it; the Run's last fields."""
    ask()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None, stderr.text()
    return process.returncode, stderr.text()


def _x11(argv, env, timeout, cwd, terminate):
    from Xlib import X, display as xdisplay
    from Xlib.ext import damage

    conn = xdisplay.Display(env["DISPLAY"])
    process = None
    try:
        extension = conn.query_extension("DAMAGE")
        if not extension:
            return Run(fault="the X server has no DAMAGE extension")
        conn.damage_query_version()
        notify = extension.first_event + damage.DamageNotifyCode
        root = conn.screen().root
        watch = root.damage_create(damage.DamageReportNonEmpty)
        # A new damage object on a window starts with all of it damaged: that
        # first report is awaited and the damage cleared before the program starts.
        _next_event(conn, notify, time.monotonic() + PATIENCE_S)
        conn.damage_subtract(watch)
        conn.sync()
        start = time.monotonic_ns()
        process = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        stderr = _Stderr(process.stderr)
        deadline = time.monotonic() + timeout
        painted = _next_event(conn, notify, deadline, lambda: process.poll() is not None)
        rss = _peak_rss_kib(process.pid) if painted else None
        if painted is None:
            code, text = _end(process, stderr, lambda: None, 0)
            why = f"ended with {code} before its first paint" if code is not None else \
                f"no paint within {timeout} s"
            return Run(returncode=code, stderr=text, fault=why)
        if terminate:
            code, text = _end(process, stderr, lambda: process.send_signal(signal.SIGTERM),
                              timeout)
            fault = "" if code == -signal.SIGTERM else f"ended with {code}, not by the SIGTERM sent"
            return Run(True, code, text, (painted - start) / 1e9, rss, fault)
        code, text = _end(process, stderr, lambda: _close_windows(conn, X), timeout)
        fault = "" if code == 0 else \
            f"ended with {code} when its window was closed" if code is not None else \
            f"still running {timeout} s after its window was closed"
        return Run(True, code, text, (painted - start) / 1e9, rss, fault)
    finally:
        _kill(process)
        conn.close()


def _kill(process):
    """Kills the program if a step failed before it ended."""
    if process is not None and process.poll() is None:
        process.kill()
        process.wait()


def _next_event(conn, kind, deadline, give_up=lambda: False):
    """time.monotonic_ns() when an event of that kind came; None if none came in time."""
    while not give_up() and time.monotonic() < deadline:
        if not conn.pending_events():
            select.select([conn.fileno()], [], [], 0.05)
        while conn.pending_events():
            if conn.next_event().type == kind:
                return time.monotonic_ns()
    return None


def _close_windows(conn, X):
    """Sends WM_DELETE_WINDOW to every shown window that takes it."""
    protocols = conn.intern_atom("WM_PROTOCOLS")
    delete = conn.intern_atom("WM_DELETE_WINDOW")
    from Xlib.protocol import event

    def visit(window, depth):
        for child in window.query_tree().children:
            try:
                shown = child.get_attributes().map_state == X.IsViewable
                takes = shown and delete in (child.get_wm_protocols() or [])
            except Exception:  # gone meanwhile
                continue
            if takes:
                child.send_event(event.ClientMessage(window=child, client_type=protocols,
                                                     data=(32, [delete, X.CurrentTime, 0, 0, 0])))
            elif shown and depth < 2:  # a window manager's frame holds the window
                visit(child, depth + 1)

    visit(conn.screen().root, 0)
    conn.sync()


def _wayland(argv, env, timeout, cwd):
    env = dict(env, WAYLAND_DEBUG="1")
    seen = {"attached": False}
    painted = threading.Event()

    def line(text):
        if ".attach(wl_buffer@" in text and " -> " in text:
            seen["attached"] = True
        elif seen["attached"] and ".commit()" in text and " -> wl_surface@" in text:
            painted.set()

    start = time.monotonic_ns()
    process = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        stderr = _Stderr(process.stderr, line)
        deadline = time.monotonic() + timeout
        while not painted.wait(0.05) and process.poll() is None and time.monotonic() < deadline:
            pass
        if not painted.is_set():
            code, text = _end(process, stderr, lambda: None, 0)
            why = f"ended with {code} before its first paint" if code is not None else \
                f"no paint within {timeout} s"
            return Run(returncode=code, stderr=text, fault=why)
        seconds, rss = (time.monotonic_ns() - start) / 1e9, _peak_rss_kib(process.pid)
        code, text = _end(process, stderr, lambda: process.send_signal(signal.SIGTERM), timeout)
        fault = "" if code == -signal.SIGTERM else f"ended with {code}, not by the SIGTERM sent"
        return Run(True, code, text, seconds, rss, fault)
    finally:
        _kill(process)


def main(args):
    terminate = args[:1] == ["--terminate"]
    argv = args[1:] if terminate else args
    result = run(argv, os.environ, terminate=terminate)
    sys.stderr.write(result.stderr)
    print(f"{argv[0]}: " + (f"painted after {result.seconds:.3f} s and ended as asked"
                            if result.ok else result.fault))
    return 0 if result.ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
