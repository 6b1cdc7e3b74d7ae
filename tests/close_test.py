#!/usr/bin/python3
"""The close box ends the game at once and in every state, with no window
manager in between: its request, a WM_DELETE_WINDOW client message sent to the
window as a window manager sends it (ICCCM 4.2.8.1: format 32, the client's
window, the WM_PROTOCOLS type, the protocol atom and a timestamp, no event
mask), comes right after the window maps, once it is painted, mid-game, with
the "Spiel" menu open and with the help box open, again and again. Each time
the process must end, with status 0, within END_S.

    close_test.py PROGRAM [ROUNDS]

runs ROUNDS (default 4) starts of PROGRAM per state under a private Xvfb, the
timestamp by turns CurrentTime and the server's time.
"""
import os
import select
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import testing  # noqa: E402
import xsession  # noqa: E402
from testing import PATIENCE_S, Fault, wait_for  # noqa: E402

END_S = 5.0  # ending takes some ten milliseconds; a hang or a five-fold slowdown fails


class Display:
    """This test's connection to the X server: what maps, and the request."""

    def __init__(self, env):
        from Xlib import X, display as xdisplay
        self.X, self.env = X, env
        self.conn = xdisplay.Display(env["DISPLAY"])
        self.root = self.conn.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
        self.protocols = self.conn.intern_atom("WM_PROTOCOLS")
        self.delete = self.conn.intern_atom("WM_DELETE_WINDOW")
        self.stamp = self.conn.intern_atom("TESSIMO_CLOSE_TEST_TIME")
        # Every rectangle drawn on the screen: a window's first paint is the
        # first drawn inside it once it has mapped.
        from Xlib.ext import damage
        extension = self.conn.query_extension("DAMAGE")
        if not extension:
            raise Fault("the X server has no DAMAGE extension")
        self.conn.damage_query_version()
        self.damage = extension.first_event + damage.DamageNotifyCode
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.conn.sync()

    def events(self, until, deadline):
        """Reads events until until(event) is true for one; that event or None."""
        while time.monotonic() < deadline:
            if not self.conn.pending_events():
                select.select([self.conn], [], [], 0.05)
            while self.conn.pending_events():
                event = self.conn.next_event()
                if until(event):
                    return event
        return None

    def named(self, window):
        try:
            return window.get_wm_name()
        except Exception:  # gone meanwhile
            return None

    def mapped(self, name, deadline):
        """The top-level window called name once it maps."""
        X = self.X
        found = self.events(lambda e: e.type == X.MapNotify and self.named(e.window) == name,
                            deadline)
        return found.window if found else None

    def shown(self, name):
        for child in self.root.query_tree().children:
            try:
                if child.get_attributes().map_state == self.X.IsViewable and \
                        self.named(child) == name:
                    return child
            except Exception:
                continue
        return None

    def popup_shown(self):
        for child in self.root.query_tree().children:
            try:
                a = child.get_attributes()
                if a.map_state == self.X.IsViewable and a.override_redirect:
                    return True
            except Exception:
                continue
        return False

    def server_time(self):
        """The server's time now, from a property change it reports."""
        X = self.X
        from Xlib import Xatom
        self.root.change_property(self.stamp, Xatom.STRING, 8, b"")
        self.conn.flush()
        event = self.events(lambda e: e.type == X.PropertyNotify and e.atom == self.stamp,
                            time.monotonic() + PATIENCE_S)
        if event is None:
            raise Fault("the server reported no time")
        return event.time

    def request_close(self, window, timestamp):
        from Xlib.protocol import event
        window.send_event(event.ClientMessage(
            window=window, client_type=self.protocols,
            data=(32, [self.delete, timestamp, 0, 0, 0])), event_mask=0)
        self.conn.sync()

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)


# Each state: what is done once the window has mapped, before the request.
def right_after_mapping(d, window):
    pass


def painted(d, window):
    g = window.get_geometry()
    inside = lambda a: g.x <= a.x < g.x + g.width and g.y <= a.y < g.y + g.height
    if d.events(lambda e: e.type == d.damage and inside(e.area),
                time.monotonic() + PATIENCE_S) is None:
        raise Fault("the window was never painted")


def mid_game(d, window):
    d.xdo("windowfocus", "--sync", str(window.id))
    d.xdo("key", "alt+s")
    wait_for(d.popup_shown, "the menu \"Spiel\"")
    d.xdo("key", "e")
    wait_for(lambda: not d.popup_shown(), "the menu to close")
    d.xdo("key", "4", "0")


def menu_open(d, window):
    d.xdo("windowfocus", "--sync", str(window.id))
    d.xdo("key", "alt+s")
    wait_for(d.popup_shown, "the menu \"Spiel\"")


def help_box_open(d, window):
    d.xdo("windowfocus", "--sync", str(window.id))
    d.xdo("key", "alt+h")
    wait_for(lambda: d.shown(testing.facts()["helpTitle"]), "the help box")


STATES = {
    "right after the window maps": right_after_mapping,
    "once it is painted": painted,
    "mid-game": mid_game,
    "with the menu open": menu_open,
    "with the help box open": help_box_open,
}


def closes(program, rounds):
    caption = testing.facts()["texts"]["title"]
    slowest = 0.0
    with xsession.XSession() as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        d = Display(env)
        for state, prepare in STATES.items():
            for n in range(rounds):
                process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.PIPE, text=True)
                try:
                    window = d.mapped(caption, time.monotonic() + PATIENCE_S)
                    if window is None:
                        raise Fault(f"{state}: no window (status {process.poll()})")
                    prepare(d, window)
                    timestamp = d.X.CurrentTime if n % 2 == 0 else d.server_time()
                    sent = time.monotonic()
                    d.request_close(window, timestamp)
                    try:
                        process.wait(END_S)
                    except subprocess.TimeoutExpired:
                        raise Fault(f"{state}, start {n + 1}: still running {END_S} s after the "
                                    f"close box's request")
                    took = time.monotonic() - sent
                    slowest = max(slowest, took)
                    if process.returncode != 0:
                        raise Fault(f"{state}, start {n + 1}: status {process.returncode}: "
                                    f"{process.stderr.read()}")
                finally:
                    cleanup.stop(process)
                    process.stderr.close()
            print(f"{state}: ended {rounds} of {rounds} times", flush=True)
    print(f"slowest end {slowest * 1e3:.0f} ms after the request")


def main():
    testing.require(Xlib="python3-xlib")
    program = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    cleanup.guard()
    try:
        closes(program, rounds)
    except Fault as fault:
        sys.exit(f"close: {fault}")


if __name__ == "__main__":
    main()
