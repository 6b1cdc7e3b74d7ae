#!/usr/bin/python3
"""The page's geometry and pictures at device pixel ratios 1 and 2, the game
scaled to the viewport: every shown control at its place from the layout
table times the scale, the legend's numerals under their tiles (their ink,
from the pixels), the legend's text as the model has it, the credits on two
lines, the fonts and the counter's grey, portraits and tiles scaled by
nearest neighbour, and text drawn at its scaled size."""
import unittest

import pixels
from browser import Browser
from game_page import GamePage, blanks, facts, picture, said
from look import check_pictures, check_places, expected_rects, legend_misses
VIEWPORT = (800, 600)
# Label6 as the game writes it: four spaces, then 1..9 and 0 with runs of 8, 9, 8, 9, 9, 8, 9, 9, 9.
LEGEND = ("    1" + "        2" + "         3" + "        4" + "         5" + "         6"
          + "        7" + "         8" + "         9" + "         0")

class Layout(unittest.TestCase):
    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.facts = facts()
        cls.want = expected_rects(cls.facts)
        cls.browser = Browser(scale=cls.scale).__enter__()
        cls.addClassCleanup(cls.browser.__exit__, None, None, None)  # also if the rest fails
        cls.browser.viewport(*VIEWPORT)
        cls.page = GamePage(cls.browser)

    def setUp(self):
        self.page.load()
        self.assertEqual(self.browser.js("return devicePixelRatio"), self.scale)

    def check_places(self, what):
        return check_places(self, self.page, self.want, what)

    def test_every_shown_control_stands_at_its_place(self):
        rects = self.check_places("in the splash view")
        for id_ in ["Picture1", "Label3", "Label4", "Label5", "Label6", "Image10", "Command2", "Line9"]:
            self.assertIn(id_, rects)
        self.page.new_game()
        self.page.enter("47")
        self.page.expect(neu=True, pictures=[picture(4, 1), picture(7, 2), blanks()[2]])
        rects = self.check_places("in play")
        self.assertIn(f"Picture{blanks()[2]}", rects)
        hidden = self.page.learn_hidden_number()  # ends with the loss notice (or a win)
        rects = self.check_places("after the game")
        self.assertTrue("Label19" in rects or "Label16" in rects)
        self.page.new_game()
        self.page.enter(hidden)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.expect(message=said("right"))
        self.assertIn("Label17", self.check_places("after a win"))

    def test_each_legend_numeral_stands_under_the_middle_of_its_tile(self):
        tiles = [self.want[f"Image{k}"] for k in range(1, 11)]
        s = self.page.scale()
        misses = legend_misses(pixels.keep(self.browser.screenshot(), f"layout-{self.browser.engine}"
                                           f"-dpr{self.scale}"), self.page, tiles, self.scale)
        for k, miss in enumerate(misses, start=1):
            self.assertIsNotNone(miss, f"no numeral under Image{k}")
            self.assertLessEqual(abs(miss), 3 * s, f"the numeral under Image{k}")

    def test_the_legend_reads_as_the_game_writes_it(self):
        self.assertEqual(self.browser.js("return document.getElementById('Label6').textContent"), LEGEND)

    def test_credits_wrap_onto_two_lines(self):
        for n in (4, 5):
            lines = self.browser.js(f"""
                const range = document.createRange();
                range.selectNodeContents(document.getElementById('Label{n}'));
                return new Set([...range.getClientRects()].map(r => Math.round(r.top))).size;""")
            self.assertEqual(lines, 2, f"Label{n}")

    def test_fonts_and_the_counter_background(self):
        self.assertTrue(self.browser.js("return document.fonts.check('13px \"Tessimo Sans\"')"))
        style = self.browser.js("""
            const s = id => getComputedStyle(document.getElementById(id));
            return {label3: s('Label3').fontSize, label6: s('Label6').fontSize,
                    ok: s('Command1').fontSize, family: s('Label8').fontFamily,
                    counter: s('Label2').backgroundColor};""")
        self.assertEqual(style["label3"], "13px")  # as drawn, before the scale
        self.assertEqual(style["ok"], "13px")
        self.assertEqual(style["label6"], "11px")
        self.assertTrue(style["family"].startswith('"Tessimo Sans"'), style["family"])
        self.assertEqual(style["counter"], "rgb(192, 192, 192)")
        for n in ("1", "2", "3", "4", "5", "6", "7", "8"):  # the labels of the splash view
            self.assertIn(self.facts["labels"][n]["font"],
                          self.browser.js(f"return document.getElementById('Label{n}').className"))

    def test_a_disabled_button_looks_disabled(self):
        color = "return getComputedStyle(document.getElementById('Command1')).color"
        disabled = self.browser.js(color)
        self.page.new_game()
        self.page.enter("123")
        self.page.expect(ok=True)
        self.assertNotEqual(self.browser.js(color), disabled)

    def test_portraits_and_tiles_are_scaled_by_nearest_neighbour(self):
        check_pictures(self, self.browser.screenshot(), self.page, self.scale)
        self.page.new_game()
        self.page.enter("90")
        self.page.expect(pictures=[picture(9, 1), picture(0, 2), blanks()[2]])
        check_pictures(self, self.browser.screenshot(), self.page, self.scale)

    def test_text_is_drawn_at_its_scaled_size(self):
        # Drawn at its size, text has edges a device pixel wide; enlarged from
        # its unscaled drawing they would be as wide as the scale.
        self.assertGreater(self.page.scale() * self.scale, 2)
        shot = self.browser.screenshot()
        for id_ in ("Label3", "Label7"):
            self.assertLess(pixels.soft_share(shot.crop(pixels.box(self.page.rect(id_), self.scale))),
                            0.6, id_)


class LayoutAtTwo(Layout):
    scale = 2


if __name__ == "__main__":
    unittest.main()
