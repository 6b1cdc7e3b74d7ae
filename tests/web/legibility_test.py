#!/usr/bin/python3
"""What every player can see, measured from screenshots of a 1280 x 800
viewport: every enabled text at a contrast of at least 4.5:1 (WCAG 2.1 AA)
in the splash view, during a game, with the menu open, in the help box, in
the win notice and once the game has ended; the keyboard focus on every
control marked at least as much as a 2 CSS px ring, at 3:1 against how it
looked unfocused; and in forced colours (high contrast) every line, frame and
empty box still drawn."""
import unittest

from selenium.webdriver.common.keys import Keys

import pixels
from browser import needs_devtools
from game_page import PageTestCase, blanks, picture, said

VIEWPORT = (1280, 800)


class Legibility(PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.viewport(*VIEWPORT)

    def setUp(self):
        super().setUp()
        self.page.expect()
        self.dpr = self.browser.js("return devicePixelRatio")

    def assert_readable(self, ids, what):
        shot = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-contrast-{what}")
        for id_ in ids:
            ratio, background = pixels.text_contrast(shot.crop(pixels.box(self.page.rect(id_), self.dpr)))
            self.assertGreaterEqual(ratio, 4.5, f"{id_} {what}, on {background}")

    def test_every_enabled_text_has_a_contrast_of_at_least_4_5(self):
        self.assert_readable(["Spiel", "Hilfe", "Label3", "Label4", "Label5", "Label6", "Label7",
                              "Label1", "Label2"], "splash")
        self.page.new_game()
        guess = "999" if self.hidden != "999" else "000"
        self.page.enter(guess)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.enter("12")
        self.page.expect(neu=True, counter="2")
        self.assert_readable(["Label7", "Label8", "Label1", "Label2", "Command2"], "game")
        self.page.tile(3)
        self.page.expect(ok=True)
        self.assert_readable(["Command1"], "game-ok")
        self.page.alt("s")
        self.page.expect(menuOpen=True, focus="Neu")
        self.assert_readable(["Spiel", "Neu", "Ende"], "menu")  # "Spiel" and "N&eu Starten" lit
        self.page.keys(Keys.ARROW_DOWN)
        self.page.expect(focus="Ende")
        self.assert_readable(["Neu", "Ende"], "menu-ende")
        self.page.keys(Keys.ESCAPE)
        self.page.expect(menuOpen=False)
        self.page.alt("h")
        self.page.expect(boxOpen=True)
        self.assert_readable(["MsgBoxTitle", "MsgBoxText", "MsgBoxOK"], "help")
        self.page.keys(Keys.ENTER)
        self.page.expect(boxOpen=False)
        self.page.neu()
        self.page.expect(pictures=blanks())
        self.page.enter(self.hidden)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.expect(message=said("right"))
        self.assert_readable(["Label3", "Label15", "Label16", "Label17", "Label8"], "won")
        self.page.alt("s")
        self.page.keys("b")
        self.page.expect(ended=True)
        paragraphs = self.browser.js("return [...document.querySelectorAll('#Ended p')]"
                                     ".map((p, i) => p.id = 'Ended' + i)")
        self.assert_readable(paragraphs, "ended")

    def ring(self, before, after, id_):
        """The share of a 2 CSS px ring round the element that the focus marks:
        pixels around and on it that differ at 3:1 from how they looked."""
        r = self.page.rect(id_)
        margin = 4 * self.page.scale()
        around = {"x": r["x"] - margin, "y": r["y"] - margin,
                  "width": r["width"] + 2 * margin, "height": r["height"] + 2 * margin}
        region = pixels.box(around, self.dpr)
        a, b = before.crop(region).getdata(), after.crop(region).getdata()
        marked = sum(1 for p, q in zip(a, b) if p != q and pixels.contrast(p, q) >= 3)
        ring = 2 * 2 * (r["width"] + r["height"])  # CSS px of a 2 px ring round the box
        return marked / self.dpr ** 2 / ring

    def test_the_keyboard_focus_is_marked_on_every_control(self):
        self.page.new_game()
        self.page.enter("12")
        self.page.tile(3)
        self.page.expect(ok=True)
        self.browser.js("document.activeElement.blur()")
        unfocused = self.browser.screenshot()
        seen = []
        for _ in range(12):  # "&OK", the three boxes, "&Neu", the tile row
            self.page.keys(Keys.TAB)
            focus = self.page.quiet()["focus"]
            if not focus:
                continue
            if focus in seen:
                break
            seen.append(focus)
            focused = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-focus-{focus}")
            self.assertGreaterEqual(self.ring(unfocused, focused, focus), 1, focus)
        self.assertEqual(len(seen), 6, seen)
        # The menu's items are lit while they have the focus.
        self.page.alt("s")
        self.page.expect(focus="Neu")
        on_neu = self.browser.screenshot()
        self.page.keys(Keys.ARROW_DOWN)
        self.page.expect(focus="Ende")
        on_ende = self.browser.screenshot()
        self.assertGreaterEqual(self.ring(on_ende, on_neu, "Neu"), 1, "Neu")
        self.assertGreaterEqual(self.ring(on_neu, on_ende, "Ende"), 1, "Ende")
        self.page.keys(Keys.ESCAPE)
        self.page.expect(menuOpen=False)
        # The help box's button, reached by Tab (the box takes the focus itself first).
        self.page.alt("h")
        self.page.expect(boxOpen=True, focus="MsgBox")
        for _ in range(4):  # past the links, where the engine stops at them
            if self.page.quiet()["focus"] == "MsgBoxOK":
                break
            self.page.keys(Keys.TAB)
        self.page.expect(focus="MsgBoxOK")
        focused = self.browser.screenshot()
        self.browser.js("document.activeElement.blur()")
        self.page.expect(focus="")
        self.assertGreaterEqual(self.ring(self.browser.screenshot(), focused, "MsgBoxOK"), 1, "MsgBoxOK")

    @needs_devtools
    def test_forced_colours_keep_every_line_frame_and_empty_box(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                self.browser.cdp("Emulation.setEmulatedMedia", {"features": [
                    {"name": "forced-colors", "value": "active"},
                    {"name": "prefers-color-scheme", "value": scheme}]})
                try:
                    self.check_forced_colours(scheme)
                finally:
                    self.browser.cdp("Emulation.setEmulatedMedia", {"features": []})

    def check_forced_colours(self, scheme):
        self.page.load()
        self.page.new_game()
        self.page.enter("7")
        self.page.expect(pictures=[picture(7, 1)] + blanks()[1:])
        shot = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-forced-{scheme}")
        s, d = self.page.scale(), self.dpr

        def at(x, y):
            return shot.getpixel((int(x * d), int(y * d)))

        # Each line against the window beside it (the nearest other line is 3 px away).
        for n in self.facts["lines"]:
            r = self.page.rect(f"Line{n}")
            x, y = r["x"] + r["width"] / 2, r["y"] + r["height"] / 2
            beside = (x, y + 1.5 * s) if r["width"] > r["height"] else (x + 1.5 * s, y)
            if n in ("7", "5"):  # the bottom and right edges: look inside
                beside = (x, y - 1.5 * s) if n == "7" else (x - 1.5 * s, y)
            self.assertGreaterEqual(pixels.contrast(at(x, y), at(*beside)), 3, f"Line{n} ({scheme})")
        # Each box's frame against its inside and against the window outside it.
        for n in [picture(7, 1)] + blanks()[1:]:
            r = self.page.rect(f"Picture{n}")
            frame, inside, outside = (r["x"] + s, r["y"] + r["height"] / 2), \
                (r["x"] + 3 * s, r["y"] + r["height"] / 2), (r["x"] - s, r["y"] + r["height"] / 2)
            if n in blanks():
                self.assertGreaterEqual(pixels.contrast(at(*frame), at(*inside)), 3, f"Picture{n} inside")
            self.assertGreaterEqual(pixels.contrast(at(*frame), at(*outside)), 3, f"Picture{n} outside")
        # The open menu's edge against the slot beneath it.
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        shot = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-forced-{scheme}-menu")
        r = self.page.rect("SpielMenu")
        edge, beyond = (r["right"] - 0.5 * s, r["bottom"] - 5 * s), (r["right"] + 2 * s, r["bottom"] - 5 * s)
        self.assertGreaterEqual(pixels.contrast(at(*edge), at(*beyond)), 3, f"the menu's edge ({scheme})")


if __name__ == "__main__":
    unittest.main()
