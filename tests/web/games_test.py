#!/usr/bin/python3
"""Whole games through the page, by mouse and by touch, against the rules: a
loss at the tenth attempt, a win, a right tenth attempt, "&OK" after "&Neu"
judging "000", a partial entry judged "700", a loss after a win showing the
loss notice alone, and "&Beenden"; and the window
written into the page before the game is in: "Spiel" opens at once, what the
player does meanwhile reaches the game once it is, and the game's first pass
over the page, which writes every element, changes nothing in it."""
import base64
import hashlib
import pathlib
import tempfile
import unittest

from PIL import ImageChops
from selenium.webdriver.common.keys import Keys

import pixels
from browser import Browser, needs_devtools, needs_preload
from game_page import (BUSY, GAME_IN, PAGE, GamePage, PageTestCase, blanks, caption, judged,
                       picture, said, tile_of)

# Holds the page's WebAssembly back until the test lets it go, so that the
# window in the page stands alone, as it does for a moment on a slow machine.
HOLD = """
const arrayBuffer = Response.prototype.arrayBuffer;
const held = new Promise(resolve => { window.tessimoTestRelease = resolve; });
Response.prototype.arrayBuffer = function () {
  const bytes = arrayBuffer.call(this);
  return held.then(() => bytes);
};"""

# Every change to the window and the title from the end of the document on,
# before the game can start: a script of the test's own at the end of a copy of
# the page, allowed by its hash in the page's policy.
WATCH_CHANGES = """window.tessimoTestChanges = [];
const observer = new MutationObserver(records => records.forEach(r => window.tessimoTestChanges.push(
  [r.type, r.target.id || r.target.nodeName, r.attributeName || '',
   ...[...r.addedNodes, ...r.removedNodes].map(n => n.id || n.nodeName)].join(' '))));
for (const watched of [document.getElementById('Form1'), document.querySelector('title')])
  observer.observe(watched, {subtree: true, childList: true, attributes: true, characterData: true});"""


def watched(page):
    """The page with WATCH_CHANGES run as its document ends."""
    digest = base64.b64encode(hashlib.sha256(WATCH_CHANGES.encode()).digest()).decode()
    assert page.count("script-src ") == 1 and page.count("</body>") == 1
    page = page.replace("script-src ", f"script-src 'sha256-{digest}' ")
    return page.replace("</body>", f"<script>{WATCH_CHANGES}</script></body>")


# Alt+S sent the moment the game is in (its window no longer busy), before
# anything else the page runs.
ALT_S_AS_THE_GAME_COMES_IN = """new MutationObserver((records, observer) => {
  observer.disconnect();
  document.body.dispatchEvent(new KeyboardEvent('keydown',
    {key: 's', code: 'KeyS', altKey: true, bubbles: true, cancelable: true}));
}).observe(document.getElementById('Form1'), {attributes: true, attributeFilter: ['aria-busy']});"""


def wrong_guesses(hidden, count):
    """Guesses that miss the hidden number, alternately below and above where possible."""
    out = []
    for g in ["000", "999", "123", "876", "450", "050", "909", "321", "654", "111"]:
        if g != hidden:
            out.append(g)
    return out[:count]


class Games(PageTestCase):
    def setUp(self):
        super().setUp()
        self.page.new_game()  # waits for "Und...los!!!" and the blank boxes

    def guess(self, guess, attempt):
        """Enters and judges one wrong guess at attempts 1..9 and checks the outcome."""
        self.page.enter(guess)
        self.page.expect(ok=True)
        self.page.ok()
        return self.page.expect(message=judged(self.hidden, guess), counter=str(attempt + 1),
                                pictures=blanks(), ok=False, neu=False)

    def test_a_wrong_tenth_attempt_ends_the_game_with_the_loss_notice(self):
        for attempt, g in enumerate(wrong_guesses(self.hidden, 10), start=1):
            if attempt < 10:
                self.guess(g, attempt)
            else:
                self.page.enter(g)
                self.page.expect(ok=True)
                self.page.ok()
        s = self.page.expect(message=said("over"), counter="1", labels={
            "18": caption(18), "19": self.hidden, "15": None, "16": None, "17": None,
            "12": None, "13": None}, pictures=[1], tiles=[False] * 10, ok=False, neu=False)
        self.assertIn("3", s["labels"])

    def test_the_right_guess_fills_the_slots_left_to_right_and_wins(self):
        for slot, c in enumerate(self.hidden, start=1):
            self.page.tile(int(c))
            filled = [picture(int(self.hidden[i]), i + 1) for i in range(slot)]
            self.page.expect(lambda s: self.assertEqual(
                sorted(s["pictures"]), sorted(filled + blanks()[slot:])), ok=slot == 3, neu=True)
        self.page.ok()
        self.page.expect(message=said("right"), counter="1", labels={
            "15": caption(15), "16": "1", "17": caption(17), "18": None, "19": None},
            pictures=[1], tiles=[True] * 10, ok=False, neu=False)
        # After a win the tiles stay open: a click fills nothing but enables "&Neu",
        # which brings the blank boxes back, and further guesses are counted anew.
        self.page.tile(5)
        self.page.expect(pictures=[1], neu=True)
        self.page.neu()
        self.page.expect(pictures=blanks())
        g = wrong_guesses(self.hidden, 1)[0]
        s = self.guess(g, 1)
        self.assertEqual(s["labels"]["16"], "1")  # the win notice stays, under the boxes

    def test_a_right_tenth_attempt_wins_and_closes_the_tiles(self):
        for attempt, g in enumerate(wrong_guesses(self.hidden, 9), start=1):
            self.guess(g, attempt)
        self.page.enter(self.hidden)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.expect(message=said("right"), counter="1",
                         labels={"16": "10", "18": None, "19": None},
                         tiles=[False] * 10, pictures=[1])

    def test_ok_left_enabled_by_neu_or_a_new_game_judges_000(self):
        for clear in (self.page.neu, self.page.new_game):
            with self.subTest(clear=clear.__name__):
                self.page.load()
                self.page.new_game()
                self.page.enter("123")
                self.page.expect(ok=True)
                clear()
                self.page.expect(pictures=blanks(), ok=True, neu=False)
                self.page.ok()
                self.page.expect(message=judged(self.hidden, "000"),
                                 counter="2" if self.hidden != "000" else "1")

    def test_a_partial_entry_is_judged_with_zeros(self):
        self.page.enter("123")
        self.page.expect(ok=True)
        self.page.neu()
        self.page.expect(pictures=blanks())
        self.page.tile(7)
        self.page.expect(pictures=[picture(7, 1)] + blanks()[1:])
        self.page.ok()
        self.page.expect(message=judged(self.hidden, "700"))

    @needs_devtools
    def test_a_tap_on_a_tile_enters_its_digit(self):
        b = self.page.b
        b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        try:
            for k in (3, 10):
                self.page.tap(f"Image{k}")
            self.page.expect(pictures=[picture(3, 1), picture(0, 2)] + blanks()[2:])
        finally:
            b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})

    @needs_devtools
    def test_a_whole_game_by_touch_on_a_phone(self):
        b = self.page.b
        b.viewport(360, 740, mobile=True, dpr=3)
        try:
            self.page.load()
            self.page.tap("Spiel")
            self.page.expect(menuOpen=True)
            self.page.tap("Neu")
            self.page.expect(message=said("greeting"), pictures=blanks())
            guess = wrong_guesses(self.hidden, 1)[0]
            for c in guess:
                self.page.tap(f"Image{tile_of(int(c))}")
            self.page.expect(ok=True)
            self.page.tap("Command1")
            self.page.expect(message=judged(self.hidden, guess), counter="2")
            # A quick double tap is two taps: two digits, and no zoom.
            self.page.tap(f"Image{tile_of(int(self.hidden[0]))}")
            self.page.tap(f"Image{tile_of(int(self.hidden[0]))}")
            self.page.expect(neu=True, pictures=[picture(int(self.hidden[0]), 1),
                                                 picture(int(self.hidden[0]), 2), blanks()[2]])
            self.assertEqual(b.js("return visualViewport.scale"), 1)
            self.page.tap("Command2")
            self.page.expect(pictures=blanks())
            # A long press on a text selects nothing.
            self.page.tap("Label7", hold_s=1.0)
            self.assertEqual(b.js("return getSelection().toString()"), "")
            for c in self.hidden:
                self.page.tap(f"Image{tile_of(int(c))}")
            self.page.expect(ok=True)
            self.page.tap("Command1")
            self.page.expect(message=said("right"), labels={"16": "2"})
        finally:
            b.cdp("Emulation.clearDeviceMetricsOverride")
            b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def test_the_page_asks_every_engine_for_no_zoom_callout_or_selection_on_a_touch(self):
        # Safari's own gestures, which no engine here can make: the styles they read.
        style = self.page.b.js("""
            const s = getComputedStyle(document.getElementById('Form1'));
            return {touch: getComputedStyle(document.documentElement).touchAction,
                    select: s.userSelect || s.webkitUserSelect,
                    callout: CSS.supports('-webkit-touch-callout', 'none') ? s.webkitTouchCallout : 'none'};""")
        self.assertEqual(style, {"touch": "manipulation", "select": "none", "callout": "none"})

    def test_beenden_ends_the_game_and_says_how_to_begin_again(self):
        self.page.enter("12")
        self.page.expect(neu=True)
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        self.page.click("Ende")
        self.page.b.wait_for("return document.getElementById('Ended') !== null", "the end notice")
        self.assertEqual(self.page.b.js("return document.getElementById('Form1')"), None)
        text = self.page.b.js("return document.getElementById('Ended').textContent")
        self.assertIn("beendet", text)
        self.assertIn("neu", text)
        self.page.load()  # a reload begins again in the splash view
        self.page.expect(lambda s: self.assertEqual(
            sorted(s["labels"]), sorted(["1", "2", "3", "4", "5", "6", "7", "8"])), pictures=[1])


class OneNoticeAtATime(PageTestCase):
    """A loss after a win in the same game (a tile and "&Neu" open the slots
    again, the count starts again at 1) shows, where the notices stand,
    exactly what a loss alone shows, pixel for pixel."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.viewport(800, 600)  # WebKitGTK's screenshots need one

    def notices(self, name):
        """The screenshot's pixels where Label15 .. Label19 stand, kept as NAME."""
        shot = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-notices-{name}")
        first, last = self.facts["labels"]["15"]["rect"], self.facts["labels"]["17"]["rect"]
        client, s = self.page.rect("Form1Client"), self.page.scale()
        region = {"x": client["x"] + first[0] * s, "y": client["y"] + first[1] * s,
                  "width": (last[0] + last[2] - first[0]) * s, "height": first[3] * s}
        return shot.crop(pixels.box(region, self.browser.js("return devicePixelRatio")))

    def lose(self):
        """Ten wrong guesses, counted from the counter as it stands at 1."""
        for attempt, g in enumerate(wrong_guesses(self.hidden, 10), start=1):
            self.page.enter(g)
            self.page.ok()
            if attempt < 10:
                self.page.expect(counter=str(attempt + 1), pictures=blanks())
        return self.page.expect(message=said("over"), pictures=[1], labels={
            "15": None, "16": None, "17": None, "18": caption(18), "19": self.hidden})

    def test_a_loss_after_a_win_shows_the_loss_notice_alone(self):
        self.page.new_game()
        self.lose()
        alone = self.notices("loss-alone")
        self.page.new_game()
        self.page.enter(self.hidden)
        self.page.ok()
        self.page.expect(message=said("right"), labels={"16": "1", "18": None})
        self.assertIsNotNone(ImageChops.difference(self.notices("win"), alone).getbbox(),
                             "the region shows neither notice")
        self.page.tile(5)
        self.page.expect(neu=True)
        self.page.neu()
        self.page.expect(pictures=blanks(), counter="1")
        self.lose()
        after = self.notices("loss-after-win")
        self.assertIsNone(ImageChops.difference(after, alone).getbbox(),
                          "the loss after a win looks other than a loss alone")


@needs_preload
class BeforeTheGameIsIn(unittest.TestCase):
    def setUp(self):
        self.browser = Browser().__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.browser.on_new_document(HOLD)
        self.page = GamePage(self.browser)
        self.browser.open(self.page.address)
        self.browser.wait_for("return document.readyState === 'complete'", "the window in the page")
        self.assertTrue(self.browser.js(BUSY))

    def let_the_game_in(self):
        self.assertTrue(self.browser.js(BUSY))
        self.browser.js("window.tessimoTestRelease()")
        self.browser.wait_for(GAME_IN, "the game")

    def test_spiel_opens_at_once_and_the_open_menu_becomes_the_games(self):
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        self.let_the_game_in()
        self.page.expect(menuOpen=True, focus="Neu")
        self.page.keys(Keys.ESCAPE)
        self.page.expect(menuOpen=False, message="")

    def test_a_click_on_neu_in_the_menu_starts_a_game_once_the_game_is_in(self):
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        self.page.click("Neu")
        self.assertEqual(self.page.quiet()["labels"].get("8"), "")  # no game yet
        self.let_the_game_in()
        self.page.expect(message=said("greeting"), pictures=blanks(), counter="1", menuOpen=False)

    def test_a_key_as_the_game_comes_in_reaches_it_once(self):
        self.browser.js(ALT_S_AS_THE_GAME_COMES_IN)
        self.let_the_game_in()
        self.page.expect(menuOpen=True, focus="Neu")  # twice would have closed it again

    def test_a_key_before_the_game_is_in_reaches_it(self):
        self.page.alt("h")
        self.assertFalse(self.page.quiet()["boxOpen"])
        self.let_the_game_in()
        self.page.expect(boxOpen=True)


class TheFirstPass(unittest.TestCase):
    def test_the_games_first_pass_over_the_page_changes_nothing_in_it(self):
        with tempfile.TemporaryDirectory() as folder, Browser() as b:
            copy = pathlib.Path(folder) / PAGE.name
            copy.write_text(watched(PAGE.read_text(encoding="utf-8")), encoding="utf-8")
            GamePage(b, copy.as_uri()).load()
            # The one change: the window no longer busy, once the game is in.
            self.assertEqual(b.js("return window.tessimoTestChanges"), ["attributes Form1 aria-busy"])


if __name__ == "__main__":
    unittest.main()
