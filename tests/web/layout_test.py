#!/usr/bin/python3
"""The page's geometry and pictures at device pixel ratios 1 and 2: every
shown control at its place from the layout table, the legend's numerals under
their tiles, the credits on two lines, the fonts and the counter's grey, and
portraits and tiles pixel for pixel as the committed bitmaps."""
import base64
import io
import pathlib
import unittest

from PIL import Image

from browser import Browser
from game_page import GamePage, blanks, facts, picture

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

RECT = """
const client = document.getElementById('Form1Client').getBoundingClientRect();
const out = {};
for (const e of document.querySelectorAll('#Form1Client [id]')) {
  if (e.hidden || getComputedStyle(e).display === 'none') continue;
  const r = e.getBoundingClientRect();
  out[e.id] = [r.x - client.x, r.y - client.y, r.width, r.height];
}
const bar = document.getElementById('MenuBar').getBoundingClientRect();
out.client = [client.x, client.y - bar.bottom, client.width, client.height];
return out;
"""

LEGEND = """
const text = document.getElementById('Label6').firstChild;
const out = [];
for (let i = 0; i < text.length; i++) {
  if (text.data[i] === ' ') continue;
  const range = document.createRange();
  range.setStart(text, i); range.setEnd(text, i + 1);
  const r = range.getBoundingClientRect();
  out.push([text.data[i], r.x + r.width / 2]);
}
return out;
"""


def expected_rects(f):
    """Where each control must stand, by element id, from the tables."""
    want = {}
    for n, label in f["labels"].items():
        want[f"Label{n}"] = label["rect"]
    for n, p in f["pictures"].items():
        want[f"Picture{n}"] = p["rect"]
    for k, t in f["tiles"].items():
        want[f"Image{k}"] = t["rect"]
    for n, r in f["commands"].items():
        want[f"Command{n}"] = r
    for n, (x1, y1, x2, y2) in f["lines"].items():
        want[f"Line{n}"] = [min(x1, x2), min(y1, y2), abs(x2 - x1) + 1, abs(y2 - y1) + 1]
    return want


class Layout(unittest.TestCase):
    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.facts = facts()
        cls.want = expected_rects(cls.facts)
        cls.browser = Browser(scale=cls.scale).__enter__()
        cls.page = GamePage(cls.browser)

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)

    def setUp(self):
        self.page.load()
        self.assertEqual(self.browser.js("return devicePixelRatio"), self.scale)

    def check_places(self, what):
        rects = self.browser.js(RECT)
        self.assertEqual(rects.pop("client")[2:], self.facts["client"][2:], what)
        for id_, rect in rects.items():
            if id_ in self.want:
                self.assertEqual(rect, self.want[id_], f"{id_} {what}")
        return rects

    def test_every_shown_control_stands_at_its_place(self):
        rects = self.check_places("in the splash view")
        for id_ in ["Picture1", "Label3", "Label4", "Label5", "Label6", "Image10", "Command2", "Line9"]:
            self.assertIn(id_, rects)
        self.page.new_game()
        self.page.enter("47")
        rects = self.check_places("in play")
        self.assertIn(f"Picture{blanks()[2]}", rects)
        hidden = self.page.learn_hidden_number()  # ends with the loss notice (or a win)
        rects = self.check_places("after the game")
        self.assertTrue("Label19" in rects or "Label16" in rects)
        self.page.new_game()
        self.page.enter(hidden)
        self.page.ok()
        self.assertIn("Label17", self.check_places("after a win"))
        # The client area stands right under the menu bar.
        self.assertEqual(self.browser.js(RECT)["client"][1], 0)

    def test_each_legend_numeral_stands_under_the_middle_of_its_tile(self):
        numerals = self.browser.js(LEGEND)
        client_x = self.browser.js("return document.getElementById('Form1Client').getBoundingClientRect().x")
        self.assertEqual([n for n, _ in numerals], list("1234567890"))
        for k, (numeral, middle) in enumerate(numerals, start=1):
            tile = self.want[f"Image{k}"]
            self.assertLessEqual(abs(middle - client_x - (tile[0] + tile[2] / 2)), 3.0, numeral)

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
        self.assertEqual(style["label3"], "13px")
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
        self.assertNotEqual(self.browser.js(color), disabled)

    def shot(self, id_):
        r = self.page.rect(id_)
        png = self.browser.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": r["x"], "y": r["y"], "width": r["width"], "height": r["height"], "scale": 1}})
        return Image.open(io.BytesIO(base64.b64decode(png["data"]))).convert("RGB")

    def assert_shows(self, shot, bitmap, at):
        with Image.open(bitmap) as b:
            picture = b.convert("RGB")
        s = self.scale
        w, h = picture.size
        shown = shot.crop((at * s, at * s, (at + w) * s, (at + h) * s))
        # Every pixel of the bitmap becomes an s x s block, no smoothing.
        self.assertEqual(list(shown.getdata()),
                         list(picture.resize((w * s, h * s), Image.NEAREST).getdata()), bitmap.name)

    def test_portraits_and_tiles_are_shown_unscaled_and_exact(self):
        # Inside the picture box's two-pixel frame; the tile has none.
        self.assert_shows(self.shot("Picture1"), ASSETS / "portraits/portrait-1.bmp", 2)
        for k in (1, 10):
            digit = self.facts["tiles"][str(k)]["digit"]
            self.assert_shows(self.shot(f"Image{k}"), ASSETS / f"tiles/tile-{digit}.bmp", 0)
        self.page.new_game()
        self.page.enter("90")
        self.assert_shows(self.shot(f"Picture{picture(9, 1)}"), ASSETS / "portraits/portrait-9.bmp", 2)
        self.assert_shows(self.shot(f"Picture{picture(0, 2)}"), ASSETS / "portraits/portrait-0.bmp", 2)


class LayoutAtTwo(Layout):
    scale = 2


if __name__ == "__main__":
    unittest.main()
