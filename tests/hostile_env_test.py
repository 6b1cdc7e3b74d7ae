#!/usr/bin/python3
"""The game in environments that are not kind to it: a session bus that never
answers, a global-menu service on the bus, no bus at all, no display, a screen
smaller than the window, a window manager's frame, no window manager, a
display, platform or visual on the command line that cannot be used.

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
import time
import uuid

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import first_paint as painting  # noqa: E402
import testing  # noqa: E402
import waiting  # noqa: E402
import xsession  # noqa: E402
from testing import PATIENCE_S, Fault, expect, wait_for  # noqa: E402
from xsession import XSession  # noqa: E402

CLIENT_W, CLIENT_H = 329, 193
NO_DISPLAY = re.compile(r"^tessimo: cannot open a display \(.+\)$")
TOO_FEW_COLOURS = re.compile(
    r"^tessimo: cannot draw on a screen of 8 bits per pixel \(DISPLAY=:\d+, QT_QPA_PLATFORM=xcb\); "
    r"it needs 16 or more$")
# Promises with a time in them, bounded generously for a busy machine but so
# that a hang or a five-fold slowdown fails: a silent session bus is given up
# after 1 s; without a bus the game starts as fast as with one.
BUS_PATIENCE_S = 1.0
SILENT_BUS_SLACK_S = 2.0  # 5 s of patience would exceed 1 s + this
NO_BUS_SLACK_S = 0.6      # waiting 1 s for a bus that is not there would exceed this


def caption():
    """The game's window, by its caption."""
    return testing.exactly(testing.facts()["texts"]["title"])


def help_box():
    return testing.exactly(testing.facts()["helpTitle"])


def xcb(session, **changes):
    return dict(session.env, QT_QPA_PLATFORM="xcb", **changes)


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
        began = time.monotonic()
        self.process = subprocess.Popen([program], env=env)
        try:
            wait_for(lambda: visible(env, caption()) or self.process.poll() is not None,
                     "the game's window")
            self.up_after_s = time.monotonic() - began  # from the start to the mapped window
            expect(self.process.poll() is None, f"the game ended ({self.process.returncode})")
            self.id = visible(env, caption())[0]
            # The keyboard focus, which without a window manager nobody gives.
            subprocess.run(["xdotool", "windowfocus", "--sync", self.id], env=env, check=True)
        except BaseException:
            self.stop()
            raise

    def key(self, *keys):
        subprocess.run(["xdotool", "key", *keys], env=self.env, check=True)

    def stop(self):
        cleanup.stop(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


def help_box_opens(game):
    """Alt+H shows the help box; Return closes it again. Whether it opened."""
    game.key("alt+h")
    try:
        wait_for(lambda: visible(game.env, help_box()), "the help box")
    except Fault:
        return False
    box = visible(game.env, help_box())[0]
    game.key("Return")
    wait_for(lambda: box not in visible(game.env, help_box()), "the help box to close")
    return True


# --- the cases --------------------------------------------------------------

def start_up_s(program, env):
    """Seconds from the start of the game to its mapped window, the best of two
    starts, so that one slow start on a busy machine does not count."""
    times = []
    for _ in range(2):
        with Game(program, env) as game:
            times.append(game.up_after_s)
    return min(times)


def silent_bus(program):
    """A session bus that accepts and never answers: the window comes all the
    same, after the game has given the bus its second and no longer."""
    with XSession() as session, tempfile.TemporaryDirectory(prefix="tessimo-bus-") as d:
        address, listener = xsession.silent_bus(d)
        answering = start_up_s(program, xcb(session))
        with listener:
            silent = start_up_s(program, xcb(session, DBUS_SESSION_BUS_ADDRESS=address))
    print(f"window after {answering:.2f} s with an answering bus, {silent:.2f} s with a silent one")
    expect(silent >= BUS_PATIENCE_S,
           f"the window came {silent:.2f} s after the start: the bus had less than its second")
    expect(silent - answering <= BUS_PATIENCE_S + SILENT_BUS_SLACK_S,
           f"a silent bus held the window back {silent - answering:.2f} s, "
           f"where the game gives it {BUS_PATIENCE_S} s")


def global_menu(program):
    """A global-menu service on the bus: the menu bar stays inside the window."""
    with XSession() as session:
        env = xcb(session)
        owner = xsession.own_bus_name(env, "com.canonical.AppMenu.Registrar")
        try:
            with Game(program, env) as game:
                def with_menu_bar():
                    x, y, w, h = geometry(env, game.id)
                    return w == CLIENT_W and h > CLIENT_H + 10
                if not waiting.wait_for(with_menu_bar, PATIENCE_S, interval=0.05):
                    x, y, w, h = geometry(env, game.id)
                    raise Fault(f"the window is {w} x {h}: no menu bar above the client area")
                expect(help_box_opens(game), "Alt+H opened no help box")
        finally:
            owner.stdin.close()  # it gives the name up and ends
            cleanup.stop(owner)


def no_bus(program):
    """No session bus: none is launched, the game starts as fast as with one,
    and nothing of the game outlives it."""
    with XSession() as session:
        answering = start_up_s(program, xcb(session))
        marker = f"TESSIMO_RUN={uuid.uuid4()}"
        env = xcb(session, **dict([marker.split("=")]))
        env.pop("DBUS_SESSION_BUS_ADDRESS")
        none = start_up_s(program, env)
        left = cleanup.programs(marker)
        for pid in left:  # what the game left running, stopped by its pid
            os.kill(pid, signal.SIGTERM)
        print(f"window after {answering:.2f} s with a bus, {none:.2f} s without one")
        expect(not left, f"left running: {left}")
        expect(none - answering <= NO_BUS_SLACK_S,
               f"without a bus the window came {none - answering:.2f} s later than with one")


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
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        env.update(changes(runtime))
        run = subprocess.run([program], env=env, capture_output=True, text=True,
                             timeout=PATIENCE_S)
    lines = run.stderr.splitlines()
    expect(run.returncode == 1, f"status {run.returncode} (134 and -6 are an abort)")
    expect(len(lines) == 1 and NO_DISPLAY.match(lines[0]), f"said: {run.stderr!r}")


def given_display(program, option):
    """A display or platform named on the command line that cannot be opened, while
    DISPLAY names one that can: the line names what was given, not what worked."""
    with XSession() as session:
        env = dict(session.env)
        env.pop("QT_QPA_PLATFORM", None)
        value = free_display() if option == "-display" else "bogus"
        run = subprocess.run([program, option, value], env=env, capture_output=True, text=True,
                             timeout=PATIENCE_S)
    expect(run.returncode == 1, f"{option} {value}: status {run.returncode} (134, -6 an abort)")
    expected = f"tessimo: cannot open a display ({option} {value})\n"
    expect(run.stderr == expected, f"{option} {value} said {run.stderr!r}, not {expected!r}")


def screen_visuals(env):
    """The visual ids of the screen, as xdpyinfo lists them, default first."""
    info = subprocess.run(["xdpyinfo"], env=env, capture_output=True, text=True,
                          check=True).stdout
    default = re.search(r"default visual id:\s+(0x[0-9a-f]+)", info).group(1)
    ids = re.findall(r"^\s+visual id:\s+(0x[0-9a-f]+)", info, re.M)
    depths = re.findall(r"^\s+depth:\s+(\d+) planes", info, re.M)
    classes = re.findall(r"^\s+class:\s+(\w+)", info, re.M)
    return default, list(zip(ids, depths, classes))


def visual_none_of_the_screen(program):
    """-visual with a value that names no visual of the screen: one line, status 2,
    where Qt would crash making the window."""
    with XSession() as session:
        env = xcb(session)
        _, visuals = screen_visuals(env)
        ids = {int(v, 16) for v, _, _ in visuals}
        for value in ("0", "1", "0xdead", "TrueColor", "4294967295"):
            expect(value == "TrueColor" or int(value, 0) not in ids,
                   f"{value} is a visual of the screen after all")
            run = subprocess.run([program, "-visual", value], env=env, capture_output=True,
                                 text=True, timeout=PATIENCE_S)
            expected = (f"tessimo: option '-visual {value}' names no visual of the screen "
                        f"(DISPLAY={env['DISPLAY']}, QT_QPA_PLATFORM=xcb); try 'xdpyinfo'\n")
            expect(run.returncode == 2 and run.stderr == expected,
                   f"-visual {value}: status {run.returncode} (-11 a crash), said {run.stderr!r}")


def visual_of_the_screen(program):
    """-visual with a visual the screen has, in each way Qt reads a number: the game
    paints and ends when its window is closed."""
    with XSession() as session:
        env = xcb(session)
        default, visuals = screen_visuals(env)
        others = [v for v, depth, kind in visuals if v != default]
        deep = next(v for v, depth, kind in visuals if depth == "32")
        direct = next(v for v, depth, kind in visuals if kind == "DirectColor")
        for value in (default, str(int(others[0], 16)), "0" + oct(int(deep, 16))[2:], direct):
            run = painting.run([program, "-visual", value], env, timeout=PATIENCE_S)
            expect(run.ok, f"-visual {value}: {run.fault}: {run.stderr}")


def tiny_screen(program, window_manager):
    """A screen smaller than the window: its top-left corner, the menu bar and the
    whole help box with its OK stay on the screen."""
    with XSession("320x200x24") as session:
        env = xcb(session)
        with xsession.window_manager(env) if window_manager else contextlib.nullcontext():
            with Game(program, env) as game:
                def corner_on_screen():
                    x, y, w, h = framed(env, game.id)
                    return x >= 0 and y >= 0
                if not waiting.wait_for(corner_on_screen, PATIENCE_S, interval=0.05):
                    x, y, w, h = framed(env, game.id)
                    raise Fault(f"the window's corner is at {x}, {y}")
                game.key("alt+h")
                wait_for(lambda: visible(env, help_box()), "the help box")
                box = visible(env, help_box())[0]
                def box_on_screen():  # the box shrinks to the screen once it is shown
                    bx, by, bw, bh = framed(env, box)
                    return bx >= 0 and by >= 0 and bx + bw <= 320 and by + bh <= 200
                if not waiting.wait_for(box_on_screen, PATIENCE_S, interval=0.05):
                    bx, by, bw, bh = framed(env, box)
                    raise Fault(f"the help box lies at {bx}, {by}, {bw} x {bh}")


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


def screen_depth(program, depth):
    """A screen of few colours: at 16 bits per pixel the window paints; at 8, where
    the toolkit cannot draw, one line and status 1 instead of a black window."""
    with XSession(f"640x480x{depth}") as session:
        run = painting.run([program], xcb(session), timeout=PATIENCE_S)
    if depth >= 16:
        expect(run.ok, f"at {depth} bits per pixel: {run.fault}: {run.stderr}")
        return
    lines = run.stderr.splitlines()
    expect(not run.painted and run.returncode == 1,
           f"status {run.returncode}, {'painted' if run.painted else 'not painted'}")
    expect(len(lines) == 1 and TOO_FEW_COLOURS.match(lines[0]), f"said: {run.stderr!r}")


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
    "screen_8_bit": lambda p: screen_depth(p, 8),
    "screen_16_bit": lambda p: screen_depth(p, 16),
    "given_display_dead": lambda p: given_display(p, "-display"),
    "given_platform_bogus": lambda p: given_display(p, "-platform"),
    "visual_none_of_the_screen": visual_none_of_the_screen,
    "visual_of_the_screen": visual_of_the_screen,
}


if __name__ == "__main__":
    testing.run_case(CASES)
