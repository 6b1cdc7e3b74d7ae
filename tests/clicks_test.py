#!/usr/bin/python3
"""Clicks on the tiles as XTest sends them, with and without a window manager.

    clicks_test.py CASE PROGRAM

Starts a game (Alt+S, E) in PROGRAM under a private Xvfb and clicks the tiles
of 1, 2 and 3, each click a pointer move, a press and a release sent at once
with no round trip between them; the three slots must then show the portraits
of 1, 2 and 3, read from a screenshot.

What the game can promise, one case each:
- without a window manager, all three clicks may come in one burst;
- under openbox, each click comes once the slot shows the one before, as a
  hand's clicks do. Openbox holds a synchronous grab on the button in client
  windows (to raise and focus on a click) and replays each press
  (XAllowEvents ReplayPointer); the X server delivers the events it queued
  meanwhile at the pointer's position at the replay, not at the one of their
  own. A burst therefore reaches the window with every event after the first
  press at the last tile (slots "3 3 _"): the X server's doing, which the game
  cannot undo, as the coordinates are all it is told.
"""
import contextlib
import io
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import testing  # noqa: E402
import xsession  # noqa: E402
from testing import Fault, wait_for  # noqa: E402

CLIENT_H = 193
PORTRAITS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "portraits")
# Client-area pixels (the window's own layout): the tile of digit d (1..9) and
# the inner area of slot s (1..3), where a portrait of 100 x 100 is drawn.
TILE_CENTRE = {d: (4 + 32 * (d - 1) + 15, 116 + 15) for d in range(1, 10)}
SLOT_INNER = {s: (4 + 108 * (s - 1) + 2, 4 + 2) for s in (1, 2, 3)}


class Game:
    """The game's window under env, with the screen read back as digits."""

    def __init__(self, program, env):
        from PIL import Image
        self.env = env
        self.portraits = {d: list(Image.open(os.path.join(PORTRAITS, f"portrait-{d}.bmp"))
                                  .convert("RGB").getdata()) for d in range(10)}
        self.process = subprocess.Popen([program], env=env)
        try:
            caption = testing.exactly(testing.facts()["texts"]["title"])
            ids = wait_for(lambda: self._run("xdotool", "search", "--onlyvisible", "--name",
                                             caption).split(), "the game's window")
            info = self._run("xwininfo", "-id", ids[0])
            field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
            self.client = (field("Absolute upper-left X"),
                           field("Absolute upper-left Y") + field("Height") - CLIENT_H)
            self._run("xdotool", "windowfocus", "--sync", ids[0])
        except BaseException:
            self.stop()
            raise

    def _run(self, *argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def slots(self):
        """What the slots show: a digit each, or "_" for no portrait."""
        from PIL import Image
        png = subprocess.run(["import", "-window", "root", "png:-"], env=self.env,
                             capture_output=True).stdout
        shot = Image.open(io.BytesIO(png)).convert("RGB")
        shown = ""
        for slot, (x, y) in SLOT_INNER.items():
            x, y = x + self.client[0], y + self.client[1]
            seen = list(shot.crop((x, y, x + 100, y + 100)).getdata())
            shown += next((str(d) for d, p in self.portraits.items() if p == seen), "_")
        return shown

    def new_game(self):
        """Alt+S, E; the splash portrait leaves slot 1 once the game has started."""
        wait_for(lambda: self.slots() == "1__", "the splash view")
        self._run("xdotool", "key", "alt+s")
        wait_for(lambda: self._popup_shown(), "the menu \"Spiel\"")
        self._run("xdotool", "key", "e")
        wait_for(lambda: self.slots() == "___", "a new game")

    def _popup_shown(self):
        return len(self._run("xdotool", "search", "--onlyvisible", "--classname",
                             os.path.basename(self.process.args[0])).split()) > 1

    def stop(self):
        cleanup.stop(self.process)


def click(conn, game, digit):
    """A move to the digit's tile, a press and a release, sent with no round trip."""
    from Xlib import X
    from Xlib.ext import xtest
    x, y = TILE_CENTRE[digit]
    xtest.fake_input(conn, X.MotionNotify, x=game.client[0] + x, y=game.client[1] + y)
    xtest.fake_input(conn, X.ButtonPress, 1)
    xtest.fake_input(conn, X.ButtonRelease, 1)
    conn.flush()


def clicks(program, window_manager, burst):
    from Xlib import X, display as xdisplay
    from Xlib.ext import xtest
    with xsession.XSession() as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        with xsession.window_manager(env) if window_manager else contextlib.nullcontext():
            game = Game(program, env)
            try:
                game.new_game()
                conn = xdisplay.Display(env["DISPLAY"])
                xtest.fake_input(conn, X.MotionNotify, x=0, y=0)  # off the window first
                conn.sync()
                expected = ""
                for digit in (1, 2, 3):
                    click(conn, game, digit)
                    expected += str(digit)
                    if not burst:
                        wait_for(lambda: game.slots() == expected.ljust(3, "_"),
                                 f"slots {expected.ljust(3, '_')}; they show {game.slots()}")
                try:
                    wait_for(lambda: game.slots() == "123", "slots 123")
                except Fault:
                    raise Fault(f"the slots show {game.slots()}, not 123")
            finally:
                game.stop()


CASES = {
    "burst_without_window_manager": lambda p: clicks(p, window_manager=False, burst=True),
    "one_by_one_under_openbox": lambda p: clicks(p, window_manager=True, burst=False),
}


if __name__ == "__main__":
    testing.require(Xlib="python3-xlib", PIL="python3-pil")
    testing.run_case(CASES)
