"""The built page in a browser, as the tests see it: what it shows, read from
the document, and the player's clicks and keys, sent as real input events.

The clock is held still (Date.now), so that every new game draws the same
hidden number: a test learns it once from a lost game's notice and then plays
against it. Nothing else of the page is changed.
"""
import functools
import json
import os
import pathlib
import subprocess
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PAGE = pathlib.Path(os.environ.get("TESSIMO_PAGE", "build/web/tessimo.html")).resolve()
FACTS_JS = os.environ.get("TESSIMO_PAGE_FACTS", "build/web/tests/web/web_page_facts.js")
NODE = os.environ.get("TESSIMO_NODE") or "node"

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


def judged(hidden, guess):
    """The message the rules give for a guess: texts compared character by character."""
    if hidden < guess:
        return "kleiner!!!"
    if hidden > guess:
        return "größer!!!"
    return "Ja, richtig!!!"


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
out.menuOpen = shown(byId('SpielMenu'));
out.boxOpen = byId('MsgBox') !== null && byId('MsgBox').open;
out.ended = byId('Ended') !== null;
out.focus = document.activeElement ? document.activeElement.id : '';
return out;
"""


class GamePage:
    def __init__(self, browser, address=None, frozen=True):
        self.b = browser
        self.address = address or PAGE.as_uri()
        if frozen:
            self.b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": FROZEN_CLOCK})

    def load(self):
        self.b.open(self.address)
        # The page opens with its splash view drawn in advance and marked busy;
        # the game's own window replaces it.
        self.b.wait_for("const w = document.getElementById('Form1');"
                        "return w !== null && !w.hasAttribute('aria-busy')", "the game to start")
        self.b.wait_for("return document.fonts.status === 'loaded'", "the font")

    def state(self):
        return self.b.js(STATE)

    def element(self, id_):
        return self.b.driver.find_element(By.ID, id_)

    def rect(self, id_):
        """The element's box in viewport pixels: x, y, width, height and the rest."""
        return self.b.js(f"return document.getElementById('{id_}').getBoundingClientRect().toJSON()")

    def middle(self, id_):
        r = self.rect(id_)
        return r["x"] + r["width"] / 2, r["y"] + r["height"] / 2

    def click(self, id_):
        self.element(id_).click()

    def tile(self, digit):
        self.click(f"Image{tile_of(digit)}")

    def enter(self, guess):
        for c in guess:
            self.tile(int(c))

    def ok(self):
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
        self.click("Spiel")
        self.click("Neu")

    def message(self):
        return self.state()["labels"].get("8")

    def learn_hidden_number(self):
        """Loses (or, by chance, wins) one game and returns its hidden number."""
        self.new_game()
        guess = "555"
        for _ in range(10):
            self.enter(guess)
            self.ok()
            s = self.state()
            if s["labels"]["8"] == "Ja, richtig!!!":
                return guess
        assert s["labels"]["8"] == "Vorbei...!!!", s
        return s["labels"]["19"]


class PageTestCase(unittest.TestCase):
    """One browser for the class, the page loaded afresh before every test,
    and the hidden number that the held clock draws, learnt once."""

    @classmethod
    def setUpClass(cls):
        from browser import Browser

        cls.facts = facts()
        cls.browser = Browser().__enter__()
        cls.page = GamePage(cls.browser)
        cls.page.load()
        cls.hidden = cls.page.learn_hidden_number()
        assert len(cls.hidden) == 3 and cls.hidden.isdigit(), cls.hidden

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)

    def setUp(self):
        self.page.load()
