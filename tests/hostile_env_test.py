#!/usr/bin/env python3
"""The game in environments that are not kind to it: a session bus that never
answers, a global-menu service on the bus, no bus at all, no display, a screen
smaller than the window, a window manager's frame, no window manager.

    hostile_env_test.py CASE PROGRAM

Runs one case of the table at the end (ctest runs each as a test of its own).
Each starts what it needs: a private Xvfb and session bus (xsession.py),
openbox where a window manager matters. Nothing waits a fixed time: each step
waits, within a generous limit, for what it should bring about.
"""
import contextlib
import os
import re
import signal
import subprocess
import sys
import tempfile
import uuid

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import waiting
import xsession
from xsession import XSession

PATIENCE_S = 30  # for any one step on a slow, busy machine
CAPTION = "^Tessimo Version 1.0$"
CLIENT_W, CLIENT_H = 329, 193
NO_DISPLAY = re.compile(r"^tessimo: cannot open a display \(.+\)$")


class Fault(Exception):
    pass


def expect(condition, text):
    if not condition:
        raise Fault(text)


def wait_for(done, what):
    if not waiting.wait_for(done, PATIENCE_S, interval=0.05):
        raise Fault(f"gave up waiting for {what}")


def xcb(session, **changes):
    env = dict(session.env, QT_QPA_PLATFORM="xcb", **changes)
    env.pop("TESSIMO_EXIT_AFTER_FIRST_PAINT", None)
    return env


def visible(env, name):
    """Ids of the mapped windows whose title matches name."""
    run = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                         capture_output=True, text=True)
    return run.stdout.split()


def geometry(env, wid):
    """(x, y, width, height) of a window's client area on the screen."""
    info = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True,
                          text=True, check=True).stdout
    field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
            field("Width"), field("Height"))


def framed(env, wid):
    """(x, y, width, height) of a window with its window manager's frame."""
    x, y, w, h = geometry(env, wid)
    extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], env=env,
                             capture_output=True, text=True).stdout
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
    left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom


class Game:
    """The game running under env, until the block ends."""

    def __init__(self, program, env):
        self.env = env
        self.process = subprocess.Popen([program], env=env)
        try:
            wait_for(lambda: visible(env, CAPTION) or self.process.poll() is not None,
                     "the game's window")
            expect(self.process.poll() is None, f"the game ended ({self.process.returncode})")
            self.id = visible(env, CAPTION)[0]
            # The keyboard focus, which without a window manager nobody gives.
            subprocess.run(["xdotool", "windowfocus", "--sync", self.id], env=env, check=True)
        except BaseException:
            self.stop()
            raise

    def key(self, *keys):
        subprocess.run(["xdotool", "key", *keys], env=self.env, check=True)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


def first_paint(program, env):
    """Runs the game until its first paint; a game without a window times out."""
    env = dict(env, TESSIMO_EXIT_AFTER_FIRST_PAINT="1")
    try:
        return subprocess.run([program], env=env, capture_output=True, text=True,
                              timeout=PATIENCE_S)
    except subprocess.TimeoutExpired:
        raise Fault(f"no window within {PATIENCE_S} s")


def help_box_opens(game):
    """Alt+H shows the help box; Return closes it again. Whether it opened."""
    game.key("alt+h")
    try:
        wait_for(lambda: visible(game.env, "^Hilfe$"), "the help box")
    except Fault:
        return False
    box = visible(game.env, "^Hilfe$")[0]
    game.key("Return")
    wait_for(lambda: box not in visible(game.env, "^Hilfe$"), "the help box to close")
    return True


# --- the cases --------------------------------------------------------------

def silent_bus(program):
    """A session bus that accepts and never answers: the window comes all the same."""
    with XSession() as session, tempfile.TemporaryDirectory(prefix="tessimo-bus-") as d:
        address, listener = xsession.silent_bus(d)
        with listener:
            run = first_paint(program, xcb(session, DBUS_SESSION_BUS_ADDRESS=address))
        expect(run.returncode == 0, f"ended with {run.returncode}: {run.stderr}")


def global_menu(program):
    """A global-menu service on the bus: the menu bar stays inside the window."""
    with XSession() as session:
        env = xcb(session)
        owner = xsession.own_bus_name(env, "com.canonical.AppMenu.Registrar")
        try:
            with Game(program, env) as game:
                x, y, w, h = geometry(env, game.id)
                expect((w, h) != (CLIENT_W, CLIENT_H) and h > CLIENT_H + 10,
                       f"the window is {w} x {h}: no menu bar above the client area")
                expect(help_box_opens(game), "Alt+H opened no help box")
        finally:
            owner.stdin.close()
            owner.wait()


def programs_of_run(marker):
    """Pids of the processes that carry marker in their environment."""
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if marker.encode() in f.read():
                    pids.append(int(pid))
        except OSError:
            continue
    return pids


def no_bus(program):
    """No session bus: none is launched, and nothing of the game outlives it."""
    with XSession() as session:
        marker = f"TESSIMO_RUN={uuid.uuid4()}"
        env = xcb(session, **dict([marker.split("=")]))
        env.pop("DBUS_SESSION_BUS_ADDRESS")
        run = first_paint(program, env)
        left = [pid for pid in programs_of_run(marker) if pid != os.getpid()]
        for pid in left:  # what the game left running, stopped by its pid
            os.kill(pid, signal.SIGTERM)
        expect(run.returncode == 0, f"ended with {run.returncode}: {run.stderr}")
        expect(not left, f"left running: {left}")


def free_display():
    """A display number no X server listens on."""
    with open("/proc/net/unix") as f:
        sockets = f.read()
    for n in range(1000, 2000):
        path = f"/tmp/.X11-unix/X{n}"
        if not os.path.exists(path) and path not in sockets and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise Fault("no free display number")


def no_display(program, changes):
    """The environment has no display to offer: one line, status 1, no abort."""
    with tempfile.TemporaryDirectory(prefix="tessimo-xdg-") as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TESSIMO_EXIT_AFTER_FIRST_PAINT"):
            env.pop(name, None)
        env.update(changes(runtime))
        run = subprocess.run([program], env=env, capture_output=True, text=True,
                             timeout=PATIENCE_S)
    lines = run.stderr.splitlines()
    expect(run.returncode == 1, f"status {run.returncode} (134 and -6 are an abort)")
    expect(len(lines) == 1 and NO_DISPLAY.match(lines[0]), f"said: {run.stderr!r}")


def tiny_screen(program, window_manager):
    """A screen smaller than the window: its top-left corner, the menu bar and the
    whole help box with its OK stay on the screen."""
    with XSession("320x200x24") as session:
        env = xcb(session)
        with xsession.window_manager(env) if window_manager else contextlib.nullcontext():
            with Game(program, env) as game:
                x, y, w, h = framed(env, game.id)
                expect(x >= 0 and y >= 0, f"the window's corner is at {x}, {y}")
                game.key("alt+h")
                wait_for(lambda: visible(env, "^Hilfe$"), "the help box")
                box = visible(env, "^Hilfe$")[0]
                bx, by, bw, bh = framed(env, box)
                expect(bx >= 0 and by >= 0 and bx + bw <= 320 and by + bh <= 200,
                       f"the help box lies at {bx}, {by}, {bw} x {bh}")


def frame_centred(program):
    """Under a window manager the frame, not the client area, is centred."""
    with XSession("1024x768x24") as session:
        env = xcb(session)
        with xsession.window_manager(env), Game(program, env) as game:
            def margins():
                x, y, w, h = framed(env, game.id)
                return x, 1024 - x - w, y, 768 - y - h
            try:
                wait_for(lambda: max(abs(margins()[0] - margins()[1]),
                                     abs(margins()[2] - margins()[3])) <= 1,
                         "the frame to be centred")
            except Fault:
                raise Fault("margins left, right, top, bottom: %d %d %d %d" % margins())


def keys_after_help(program):
    """Without a window manager, the keys still reach the game after the help box."""
    with XSession() as session:
        env = xcb(session)
        with Game(program, env) as game:
            expect(help_box_opens(game), "Alt+H opened no help box")
            expect(help_box_opens(game), "after the help box, Alt+H did nothing")


CASES = {
    "silent_bus": silent_bus,
    "global_menu": global_menu,
    "no_bus": no_bus,
    "no_display_unset": lambda p: no_display(p, lambda runtime: {}),
    "no_display_dead_x": lambda p: no_display(p, lambda runtime: {"DISPLAY": free_display()}),
    "no_display_bad_platform": lambda p: no_display(p, lambda runtime: {"QT_QPA_PLATFORM": "none"}),
    "no_display_dead_wayland": lambda p: no_display(p, lambda runtime: {
        "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-gone"}),
    "tiny_screen": lambda p: tiny_screen(p, window_manager=False),
    "tiny_screen_wm": lambda p: tiny_screen(p, window_manager=True),
    "frame_centred": frame_centred,
    "keys_after_help": keys_after_help,
}


def main():
    case, program = sys.argv[1], os.path.abspath(sys.argv[2])
    try:
        CASES[case](program)
    except Fault as fault:
        sys.exit(f"{case}: {fault}")
    print(f"{case}: ok")


if __name__ == "__main__":
    main()
