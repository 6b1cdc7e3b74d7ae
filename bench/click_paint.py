#!/usr/bin/python3
"""A click's way to the screen: the game's tile click against the floor, a bare
Qt window that shows or hides one 30x30 image per click (bench/click_floor.cpp).

Both run as they are built, side by side under one private Xvfb without a
window manager, and are clicked in turn by XTest (a press and a release at
once), the game on the tile of 1 through an entry of three digits, "&Neu"
(Alt+N, not measured) emptying the slots after every third. The X DAMAGE
extension reports every rectangle drawn on the screen (raw rectangles); a
click's drawing is what lands in the clicked program's window until nothing
more comes for a while. For each click: the time from just before the click
is sent to its last rectangle, the rectangles drawn, and, in a run of its own
with Qt's painting log on (QT_LOGGING_RULES, read by Qt, not by the
programs), the backing-store flushes.

    bench/click_paint.py [BUILD_DIR] [--rounds N] [--count-rounds N] [--game PROGRAM] [--check]

Prints the medians and quartiles of both, the median of the rounds' own ratios
game/floor, and the rectangles and flushes per click. --check: exits with 1
unless every click of both took one flush, and the game's drew nothing on its tile.
"""
import argparse
import os
import re
import select
import statistics
import subprocess
import sys
import threading
import time

from Xlib import X, display as xdisplay  # Debian's python3-xlib
from Xlib.ext import damage, xtest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
import cleanup  # noqa: E402
from waiting import wait_for  # noqa: E402
from xsession import XSession  # noqa: E402

PATIENCE_S = 30      # for a start or a step on a slow, busy machine
QUIET_S = 0.15       # nothing drawn for this long: the click's drawing is over
GAME_CAPTION = "Tessimo Version 1.0"
FLOOR_CAPTION = "Ein Bild"
CLIENT_H = 193       # the game's client area ends its window
GAME_TILE = (4 + 15, 116 + 15)  # centre of the tile of 1 in the client area
FLOOR_IMAGE = (17 + 15, 17 + 15)
FLUSH = re.compile(r"qt\.widgets\.painting: Flushing QRegion")


class Program:
    """One of the two programs, its window and where it is clicked."""

    def __init__(self, name, argv, caption, env, log):
        self.name, self.caption = name, caption
        self.flushes = 0
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE if log else subprocess.DEVNULL,
                                        text=True)
        if log:
            threading.Thread(target=self._read, daemon=True).start()
        self.window = None
        self.area = None   # (x, y, width, height) on the screen
        self.target = None

    def _read(self):
        for line in self.process.stderr:
            if FLUSH.search(line):
                self.flushes += 1

    def find(self, conn):
        for child in conn.screen().root.query_tree().children:
            try:
                if (child.get_attributes().map_state == X.IsViewable
                        and child.get_wm_name() == self.caption):
                    g = child.get_geometry()
                    self.window, self.area = child, (g.x, g.y, g.width, g.height)
                    return True
            except Exception:  # gone meanwhile
                continue
        return False

    def holds(self, rect):
        x, y, w, h = self.area
        return x <= rect[0] < x + w and y <= rect[1] < y + h

    def drew_slots(self, drawn):
        """Whether the game's slot 2 is among the rectangles drawn: a new game, "&Neu"."""
        x, y, _, h = self.area
        px, py = x + 112 + 50, y + h - CLIENT_H + 4 + 50
        return any(r[0] <= px < r[0] + r[2] and r[1] <= py < r[1] + r[3] for _, r in drawn)

    def on_target(self, rect):
        """Whether rect lies on what is clicked: the game's tile, the floor's image."""
        x, y = self.target
        return x - 15 <= rect[0] < x + 15 and y - 15 <= rect[1] < y + 15

    def stop(self):
        cleanup.stop(self.process)


class Screen:
    """The damage the screen reports, rectangle by rectangle."""

    def __init__(self, env):
        self.env = env
        self.conn = xdisplay.Display(env["DISPLAY"])
        extension = self.conn.query_extension("DAMAGE")
        if not extension:
            sys.exit("the X server has no DAMAGE extension")
        self.conn.damage_query_version()
        self.notify = extension.first_event + damage.DamageNotifyCode
        self.conn.screen().root.damage_create(damage.DamageReportRawRectangles)
        self.conn.sync()

    def settle(self, done=lambda drawn: True):
        """(time, rectangle) of everything drawn until done(drawn) holds and then
        nothing more comes for QUIET_S."""
        drawn = []
        deadline = time.monotonic() + PATIENCE_S
        quiet_from = time.monotonic()
        while time.monotonic() < deadline and (
                not done(drawn) or time.monotonic() - quiet_from < QUIET_S):
            if not self.conn.pending_events():
                select.select([self.conn], [], [], 0.01)
            while self.conn.pending_events():
                event = self.conn.next_event()
                if event.type == self.notify:
                    now = time.monotonic()
                    a = event.area
                    drawn.append((now, (a.x, a.y, a.width, a.height)))
                    quiet_from = now
        return drawn

    def move(self, x, y):
        xtest.fake_input(self.conn, X.MotionNotify, x=x, y=y)
        self.conn.sync()
        self.settle()

    def click(self):
        """A press and a release at once; the moment just before they are sent."""
        start = time.monotonic()
        xtest.fake_input(self.conn, X.ButtonPress, 1)
        xtest.fake_input(self.conn, X.ButtonRelease, 1)
        self.conn.sync()
        return start

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def popups(self):
        """The override-redirect windows on show: an open menu."""
        shown = []
        for child in self.conn.screen().root.query_tree().children:
            try:
                a = child.get_attributes()
                if a.map_state == X.IsViewable and a.override_redirect:
                    shown.append(child.id)
            except Exception:
                continue
        return shown


def start(build, game_path, env, log):
    programs = [
        Program("game", [game_path], GAME_CAPTION, env, log),
        Program("floor", [os.path.join(build, "bench", "tessimo_click_floor")], FLOOR_CAPTION,
                env, log),
    ]
    return programs


def prepare(screen, game, floor):
    """Both windows up, a game started in the game (Alt+S, E), both settled."""
    for p in (game, floor):
        if not wait_for(lambda: p.find(screen.conn) or p.process.poll() is not None, PATIENCE_S,
                        interval=0.05) or p.process.poll() is not None:
            sys.exit(f"{p.name}: no window")
    gx, gy, gw, gh = game.area
    game.target = (gx + GAME_TILE[0], gy + gh - CLIENT_H + GAME_TILE[1])
    fx, fy, _, _ = floor.area
    floor.target = (fx + FLOOR_IMAGE[0], fy + FLOOR_IMAGE[1])
    screen.xdo("windowfocus", "--sync", str(game.window.id))
    screen.xdo("key", "alt+s")
    if not wait_for(screen.popups, PATIENCE_S, interval=0.02):
        sys.exit("game: \"&Spiel\" did not open")
    screen.xdo("key", "e")
    if not wait_for(lambda: not screen.popups(), PATIENCE_S, interval=0.02):
        sys.exit("game: \"&Spiel\" did not close")
    screen.settle(game.drew_slots)


def run(build, game_path, rounds, log):
    """Per program and click: (seconds to the last rectangle, rectangles, flushes,
    rectangles on the clicked tile or image)."""
    with XSession() as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        if log:
            env["QT_LOGGING_RULES"] = "qt.widgets.painting=true"
        programs = start(build, game_path, env, log)
        try:
            screen = Screen(env)
            game, floor = programs
            prepare(screen, game, floor)
            results = {"game": [], "floor": []}
            for n in range(rounds):
                order = (game, floor) if n % 2 == 0 else (floor, game)
                for p in order:
                    screen.move(*p.target)
                    flushes = p.flushes
                    began = screen.click()
                    # Something of the click's on the screen, and its flush in the log.
                    drawn = screen.settle(lambda drawn: any(p.holds(r) for _, r in drawn) and
                                          (not log or p.flushes > flushes))
                    mine = [(t, r) for t, r in drawn if p.holds(r)]
                    if not mine:
                        sys.exit(f"{p.name}: a click drew nothing")
                    on = sum(1 for _, r in mine if p.on_target(r))
                    results[p.name].append((mine[-1][0] - began, len(mine), p.flushes - flushes, on))
                if n % 3 == 2:  # "&Neu": the slots open again for the next entry
                    screen.xdo("windowfocus", "--sync", str(game.window.id))
                    screen.xdo("key", "alt+n")
                    screen.settle(game.drew_slots)
            return results
        finally:
            for p in programs:
                p.stop()


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], statistics.median(values), q[2]


def per_click(values):
    counts = {}
    for v in values:
        counts[v] = counts.get(v, 0) + 1
    return ", ".join(f"{v} in {c}" for v, c in sorted(counts.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "default"))
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--count-rounds", type=int, default=12,
                        help="rounds of the run with Qt's painting log")
    parser.add_argument("--game", help="the game's program (default: BUILD/window/tessimo)")
    parser.add_argument("--check", action="store_true",
                        help="fail unless each click took one flush and the tile was not drawn")
    args = parser.parse_args()
    game_path = args.game or os.path.join(args.build, "window", "tessimo")
    counted = run(args.build, game_path, args.count_rounds, log=True)
    timed = run(args.build, game_path, args.rounds, log=False)
    for name in ("game", "floor"):
        ms = [t * 1e3 for t, _, _, _ in timed[name]]
        low, mid, high = quartiles(ms)
        print(f"{name}: click to its last drawing {mid:.2f} ms (quartiles {low:.2f}-{high:.2f}, "
              f"{len(ms)} clicks); rectangles per click: {per_click([r for _, r, _, _ in timed[name]])}; "
              f"flushes per click: {per_click([f for _, _, f, _ in counted[name]])}")
    ratios = [g[0] / f[0] for g, f in zip(timed["game"], timed["floor"])]
    low, mid, high = quartiles(ratios)
    medians = statistics.median(t for t, _, _, _ in timed["game"]) / \
        statistics.median(t for t, _, _, _ in timed["floor"])
    print(f"game/floor: {mid:.2f} (median of the rounds' ratios, quartiles {low:.2f}-{high:.2f}); "
          f"of the medians {medians:.2f}")
    if args.check:
        flushes = {f for name in counted for _, _, f, _ in counted[name]}
        tile_drawn = sum(on for run in (counted, timed) for _, _, _, on in run["game"])
        if flushes != {1} or tile_drawn:
            print(f"not one flush per click (flushes per click: {sorted(flushes)}), "
                  f"or the tile drawn ({tile_drawn} times)")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
