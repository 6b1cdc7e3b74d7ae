"""The built page in a browser, as the tests see it: what it shows, read from
the document, and the player's clicks and keys, sent as real input events.
Every check waits, within a deadline, for the page to show what it expects
(`expect`); a check that nothing happened first waits until the page has had
every input sent before it (`quiet`).

The clock is held still (Date.now, once the page has loaded and before any
game), so that every new game draws the same hidden number: a test learns it
once from a lost game's notice and then plays against it. Nothing else of the
page is changed.
"""
import functools
import json
import os
import pathlib
import subprocess
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser
import waiting

PAGE = pathlib.Path(os.environ.get("TESSIMO_PAGE", "build/web/tessimo.html")).resolve()
FACTS_JS = os.environ.get("TESSIMO_PAGE_FACTS", "build/web/tests/web/web_page_facts.js")
NODE = os.environ.get("TESSIMO_NODE") or "node"

# The window in the page's markup, marked busy until the game is in; and the
# game in, the mark taken away.
BUSY = "return document.getElementById('Form1').getAttribute('aria-busy') === 'true'"
GAME_IN = ("const w = document.getElementById('Form1');"
           "return w !== null && w.getAttribute('aria-busy') === null")

# 10:17:42.250 on a winter's day, as the page's clock reads it (TZ=UTC).
FROZEN_CLOCK = "Date.now = () => 1767262662250;"


@functools.cache
def printed_facts(path):
    return subprocess.run([NODE, path], capture_output=True, text=True, check=True).stdout


def facts(path=FACTS_JS):
    """The game's own tables, printed by page_facts.cpp (run once, a fresh copy each call)."""
    return json.loads(printed_facts(str(path)))


def picture(digit, slot):
    """The picture box that shows digit (0..9) in slot (1..3)."""
    return next(int(n) for n, p in facts()["pictures"].items()
                if p["digit"] == digit and p["slot"] == slot)


def blanks():
    """The blank boxes of slots 1..3, in slot order."""
    blank = {p["slot"]: int(n) for n, p in facts()["pictures"].items() if p["digit"] is None}
    return [blank[slot] for slot in sorted(blank)]


def tile_of(digit):
    """The tile (1..10) that enters digit (0..9)."""
    return next(int(k) for k, t in facts()["tiles"].items() if t["digit"] == digit)


def said(kind):
    """The message line's text as page_facts prints it: "greeting", "smaller",
    "larger", "over" or "right"."""
    return facts()["texts"]["messages"][kind]


def caption(n):
    """LabelN's caption as page_facts prints it (a notice's, while it shows)."""
    return facts()["texts"]["labels"][str(n)]


def judged(hidden, guess):
    """The message the rules give for a guess: texts compared character by character."""
    if hidden < guess:
        return said("smaller")
    if hidden > guess:
        return said("larger")
    return said("right")


# Everything the page shows, read in one script.
STATE = """
const byId = id => document.getElementById(id);
const shown = e => e !== null && !e.hidden;
const out = {labels: {}, pictures: [], tiles: [], title: document.title};
for (const e of document.querySelectorAll('[id^=Label]')) out.labels[e.id.slice(5)] = e.textContent;
for (let n = 1; n <= 33; n++) if (shown(byId('Picture' + n))) out.pictures.push(n);
for (let k = 1; k <= 10; k++) out.tiles.push(shown(byId('Image' + k)) && !byId('Image' + k).disabled);
out.ok = shown(byId('Command1')) && !byId('Command1').disabled;
out.neu = shown(byId('Command2')) && !byId('Command2').disabled;
out.menuOpen = byId('SpielMenu') !== null && byId('SpielMenu').checkVisibility();
out.boxOpen = byId('MsgBox') !== null && byId('MsgBox').open;
out.ended = byId('Ended') !== null;
out.focus = document.activeElement ? document.activeElement.id : '';
return out;
"""


# A listener of the tests' own: it counts the Shift keys the page has been sent.
SHIFTS = """
if (window.tessimoTestShifts === undefined) {
  window.tessimoTestShifts = 0;
  addEventListener('keyup', e => { if (e.key === 'Shift') window.tessimoTestShifts++; }, true);
}
return window.tessimoTestShifts;
"""


def matches(state, want):
    """Raises AssertionError where state differs from want: "labels" a subset
    (None: not shown), "message" and "counter" Label8 and Label2, the rest as is."""
    for key, value in want.items():
        if key == "labels":
            for n, text in value.items():
                if state["labels"].get(n) != text:
                    raise AssertionError(f"Label{n}: {state['labels'].get(n)!r} != {text!r}")
            continue
        shown = state["labels"].get({"message": "8", "counter": "2"}[key]) \
            if key in ("message", "counter") else state[key]
        if shown != value:
            raise AssertionError(f"{key}: {shown!r} != {value!r}")


def eventually(check, what="a check to pass"):
    """Calls check() until it raises no AssertionError and returns what it
    returns; once the deadline has passed, fails with its last failure."""
    last = [None]

    def attempt():
        try:
            return [check()]
        except AssertionError as e:
            last[0] = e
            return None

    result = waiting.wait_for(attempt, browser.PATIENCE_S, interval=0.01)
    if result is None:
        raise AssertionError(f"timed out waiting for {what}: {last[0]}")
    return result[0]


class GamePage:
    def __init__(self, browser, address=None, frozen=True):
        self.b = browser
        self.address = address or PAGE.as_uri()
        self.frozen = frozen

    def load(self):
        self.b.open(self.address)
        # The page opens with its splash view in its markup, marked busy; the
        # game wires that window up and clears the mark.
        self.b.wait_for(GAME_IN, "the game to start")
        self.b.wait_for("return document.fonts.status === 'loaded'", "the font")
        if self.frozen:
            self.b.js(FROZEN_CLOCK)

    def state(self):
        return self.b.js(STATE)

    def expect(self, check=None, **want):
        """Reads the page until it shows `want` (as `matches` compares) and
        check(state) raises no AssertionError; returns that state."""
        def holds():
            s = self.state()
            matches(s, want)
            if check:
                check(s)
            return s

        try:
            return eventually(holds, f"the page to show {want or 'what was expected'}")
        except AssertionError as e:  # with all the page showed then, to tell why
            raise AssertionError(f"{e}; the page showed {self.state()}") from None

    def quiet(self):
        """Waits until the page has had every input sent so far: a Shift key
        sent after them has arrived. Returns the page's state then."""
        seen = self.b.js(SHIFTS)
        ActionChains(self.b.driver).send_keys(Keys.SHIFT).perform()
        self.b.wait_for(lambda: self.b.js(SHIFTS) > seen, "the inputs to arrive")
        return self.state()

    def element(self, id_):
        return self.b.driver.find_element(By.ID, id_)

    def rect(self, id_):
        """The element's box in viewport pixels: x, y, width, height and the rest."""
        return self.b.js(f"return document.getElementById('{id_}').getBoundingClientRect().toJSON()")

    def scale(self):
        """The CSS px a pixel of the layout table takes: the client area's width over the table's."""
        return self.rect("Form1Client")["width"] / facts()["client"][2]

    def middle(self, id_):
        r = self.rect(id_)
        return r["x"] + r["width"] / 2, r["y"] + r["height"] / 2

    def click(self, id_):
        """A mouse click on the element's middle."""
        if self.b.chromium:
            self.click_at(*self.middle(id_))
        else:
            self.element(id_).click()

    def click_at(self, x, y):
        """A mouse click at a point of the viewport, on whatever lies there.
        Chromium takes it through its DevTools input, as fast as a hand
        (its WebDriver clicks take a tenth of a second each)."""
        if self.b.chromium:
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                self.b.cdp("Input.dispatchMouseEvent", {
                    "type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0,
                    "clickCount": 1})
            return
        actions = ActionBuilder(self.b.driver)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def tap(self, id_, hold_s=0.0):
        """A touch on the element's middle and, hold_s later, its end (Chromium's
        touch input, with touch emulation on)."""
        x, y = self.middle(id_)
        self.b.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if hold_s:
            time.sleep(hold_s)  # the gesture itself: a finger held still that long
        self.b.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tile(self, digit):
        self.click(f"Image{tile_of(digit)}")

    def enter(self, guess):
        for c in guess:
            self.tile(int(c))

    def ok(self):
        """A click on "&OK" once the page shows it enabled: one sent before is lost."""
        self.expect(ok=True)
        self.click("Command1")

    def neu(self):
        self.click("Command2")

    def keys(self, *keys):
        chain = ActionChains(self.b.driver)
        for k in keys:
            chain.send_keys(k)
        chain.perform()

    def alt(self, letter):
        ActionChains(self.b.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def new_game(self):
        if self.frozen:  # the draw known, whether or not load() opened the page
            self.b.js(FROZEN_CLOCK)
        self.click("Spiel")
        self.expect(menuOpen=True)
        self.click("Neu")
        return self.expect(message=said("greeting"), pictures=blanks(), counter="1", menuOpen=False)

    def message(self):
        return self.state()["labels"].get("8")

    def learn_hidden_number(self):
        """Loses (or, by chance, wins) one game and returns its hidden number."""
        self.new_game()
        guess = "555"
        for attempt in range(1, 11):
            self.enter(guess)
            self.expect(ok=True)
            self.ok()
            s = self.expect(lambda s: self._judged(s, attempt))
            if s["labels"]["8"] == said("right"):
                return guess
        assert s["labels"]["8"] == said("over"), s
        return s["labels"]["19"]

    @staticmethod
    def _judged(s, attempt):
        """Attempt (1..10) has been judged: the counter moved on, or the game ended."""
        ended = s["labels"]["8"] in (said("right"), said("over")) and s["pictures"] == [1]
        assert ended or s["labels"]["2"] == str(attempt + 1), s


class PageTestCase(unittest.TestCase):
    """One browser for the class, the page loaded afresh before every test,
    and the hidden number that the held clock draws, learnt once."""

    @classmethod
    def setUpClass(cls):
        cls.facts = facts()
        cls.browser = browser.Browser().__enter__()
        cls.addClassCleanup(cls.browser.__exit__, None, None, None)  # also if the rest fails
        cls.page = GamePage(cls.browser)
        cls.page.load()
        cls.hidden = cls.page.learn_hidden_number()
        assert len(cls.hidden) == 3 and cls.hidden.isdigit(), cls.hidden

    def setUp(self):
        self.page.load()
