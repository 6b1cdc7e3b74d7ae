#!/usr/bin/python3
"""The game on every screen, from a 240 x 320 phone to a 2560 x 1440 monitor
and 400 % zoom: the whole game, menu bar and client area, inside the
viewport with nothing to scroll, filling at least 80 % of the edge that
limits it, centred; the layout table's places times the scale; the legend's
numerals under their tiles and the pictures scaled by nearest neighbour, read
from screenshots; the menu and the help box scaled with the game and inside
the viewport; and all of it following a rotation, a resize and a zoom at
once. Chromium gives each viewport its device pixel ratio; WebKitGTK shows
them at ratio 1 (its layout test runs at 2)."""
import unittest

import pixels
from browser import Browser
from game_page import GamePage, eventually, facts, said
from look import check_pictures, check_places, expected_rects, legend_misses
from selenium.webdriver.common.keys import Keys

# name, CSS width and height, device pixel ratio, and whether it is a touch screen.
VIEWPORTS = [
    ("phone-240x320", 240, 320, 1, True),
    ("fold-cover-280x653", 280, 653, 3, True),
    ("phone-320x568", 320, 568, 2, True),
    ("phone-360x740", 360, 740, 3, True),
    ("phone-landscape-740x360", 740, 360, 3, True),
    ("phone-landscape-320x240", 320, 240, 1, True),
    ("tablet-768x1024", 768, 1024, 2, True),
    ("tablet-landscape-1024x768", 1024, 768, 2, True),
    ("own-size-345x229", 345, 229, 1, False),  # 8 px round the game at scale 1
    ("laptop-1280x800", 1280, 800, 1, False),
    ("laptop-1366x768", 1366, 768, 1, False),
    ("monitor-2560x1440", 2560, 1440, 1, False),
    ("zoom-400-percent-320x200", 320, 200, 4, False),  # a 1280 x 800 window at 400 %
]

GEOMETRY = """
const r = e => document.getElementById(e).getBoundingClientRect().toJSON();
const d = document.documentElement;
return {game: r('Form1'), bar: r('MenuBar'), client: r('Form1Client'),
        width: innerWidth, height: innerHeight, dpr: devicePixelRatio,
        scrollWidth: d.scrollWidth, scrollHeight: d.scrollHeight,
        clientWidth: d.clientWidth, clientHeight: d.clientHeight};
"""
SCROLL = "scrollTo(10000, 10000); document.body.scrollTo(10000, 10000);" \
         "return [scrollX, scrollY, document.body.scrollLeft, document.body.scrollTop];"
# How far the drawing of an element is scaled from its own layout.
SCALE_OF = "const e = document.getElementById(arguments[0]);" \
           "return e.getBoundingClientRect().width / e.offsetWidth;"


def inside(test, rect, width, height, what):
    for edge, low, high in (("left", 0, width), ("right", 0, width), ("top", 0, height),
                            ("bottom", 0, height)):
        test.assertGreaterEqual(rect[edge], low - 0.01, f"{what} {edge}")
        test.assertLessEqual(rect[edge], high + 0.01, f"{what} {edge}")


class Viewports(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.facts = facts()
        cls.want = expected_rects(cls.facts)
        cls.browser = Browser().__enter__()
        cls.addClassCleanup(cls.browser.__exit__, None, None, None)
        cls.page = GamePage(cls.browser)

    def setUp(self):
        self.loaded = False

    def show(self, width, height, dpr=1, mobile=False):
        self.browser.viewport(width, height, mobile=mobile, dpr=dpr)
        if not self.loaded:  # once a test: every other viewport is the same page resized
            self.page.load()
            self.loaded = True
        return self.fits(width, height)

    def fits(self, width, height):
        """Waits until the game is centred in a width x height viewport, whole,
        filling it; returns the page's geometry."""
        def fitted():
            g = self.browser.js(GEOMETRY)
            self.assertEqual((g["width"], g["height"]), (width, height))
            inside(self, g["game"], width, height, "the game")
            self.assertGreaterEqual(max(g["game"]["width"] / width, g["game"]["height"] / height), 0.8,
                                    "fills the edge that limits it")
            self.assertAlmostEqual(g["game"]["x"] + g["game"]["width"] / 2, width / 2, delta=1)
            self.assertAlmostEqual(g["game"]["y"] + g["game"]["height"] / 2, height / 2, delta=1)
            # 8 px from both edges that limit it (the game is 329 x 213), its corner on a whole pixel.
            start, end, size = ("x", "right", width) if (width - 16) / 329 < (height - 16) / 213 \
                else ("y", "bottom", height)
            self.assertAlmostEqual(g["game"][start], 8, delta=0.05, msg="8 px from the limiting edge")
            self.assertAlmostEqual(size - g["game"][end], 8, delta=0.05, msg="8 px from the limiting edge")
            self.assertEqual([g["game"]["x"] % 1, g["game"]["y"] % 1], [0, 0], "the corner on a whole pixel")
            # Menu bar and client area, one above the other, the width of the game.
            self.assertAlmostEqual(g["bar"]["bottom"], g["client"]["top"], delta=0.05)
            self.assertAlmostEqual(g["client"]["bottom"], g["game"]["bottom"], delta=0.05)
            return g

        return eventually(fitted, f"the game to fit {width} x {height}")

    def test_every_viewport_shows_the_whole_game_filling_it(self):
        for name, width, height, dpr, mobile in VIEWPORTS:
            with self.subTest(name):
                g = self.show(width, height, dpr, mobile)
                dpr = g["dpr"]
                self.assertLessEqual(g["scrollWidth"], g["clientWidth"], "nothing to scroll")
                self.assertLessEqual(g["scrollHeight"], g["clientHeight"], "nothing to scroll")
                self.assertEqual(self.browser.js(SCROLL), [0, 0, 0, 0], "nothing scrolls")
                check_places(self, self.page, self.want, name)
                if name.startswith("own-size"):  # drawn as it is, not scaled by a hair
                    self.assertEqual(self.page.scale(), 1)
                    self.assertIn(self.browser.js("return getComputedStyle(document.getElementById('Form1'))"
                                                  ".transform"), ("none", "matrix(1, 0, 0, 1, 0, 0)"))
                shot = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-{name}")
                self.assertEqual(shot.size, (round(width * dpr), round(height * dpr)))
                self.check_drawn(shot, g, dpr, name)

    def check_drawn(self, shot, g, dpr, name):
        """What the screenshot shows of the game: its frame lines whole and on
        the viewport, the legend's numerals under their tiles, the pictures by
        nearest neighbour, and text drawn at its size."""
        s = self.page.scale()
        c, half = g["client"], s / 2  # a line's middle is half a line inside the client area
        for x, y in ((c["left"] + half, c["top"] + half), (c["right"] - half, c["top"] + half),
                     (c["left"] + half, c["bottom"] - half), (c["right"] - half, c["bottom"] - half)):
            # The corners of the frame, Line3 to Line7: dark on the window's grey,
            # at least where a line thinner than a pixel covers most of one.
            darkest = min(pixels.luminance(shot.getpixel((u, v)))
                          for u in (int(x * dpr) - 1, int(x * dpr), int(x * dpr) + 1)
                          for v in (int(y * dpr) - 1, int(y * dpr), int(y * dpr) + 1))
            self.assertGreaterEqual((pixels.luminance((239, 239, 239)) + 0.05) / (darkest + 0.05), 3,
                                    f"{name}: the frame at {x:.1f}, {y:.1f}")
        misses = legend_misses(shot, self.page, [self.want[f"Image{k}"] for k in range(1, 11)], dpr)
        for k, miss in enumerate(misses, start=1):
            self.assertIsNotNone(miss, f"{name}: no numeral under Image{k}")
            self.assertLessEqual(abs(miss), 3 * s, f"{name}: the numeral under Image{k}")
        check_pictures(self, shot, self.page, dpr)
        if s * dpr >= 2:
            title = shot.crop(pixels.box(self.page.rect("Label3"), dpr))
            self.assertLess(pixels.soft_share(title), 0.6, f"{name}: the title drawn at its size")

    def test_the_menu_and_the_help_box_scale_with_the_game(self):
        for name, width, height, dpr, mobile in VIEWPORTS:
            with self.subTest(name):
                dpr = self.show(width, height, dpr, mobile)["dpr"]
                s = self.page.scale()
                self.page.click("Spiel")
                self.page.expect(menuOpen=True)
                self.assertAlmostEqual(self.browser.js(SCALE_OF, "SpielMenu"), s, delta=0.001)
                inside(self, self.page.rect("SpielMenu"), width, height, f"{name}: the menu")
                pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-{name}-menu")
                self.page.keys(Keys.ESCAPE)
                self.page.expect(menuOpen=False)
                self.page.click("Hilfe")
                self.page.expect(boxOpen=True)
                box = self.page.rect("MsgBox")
                inside(self, box, width, height, f"{name}: the help box")
                self.assertAlmostEqual(box["x"] + box["width"] / 2, width / 2, delta=1)
                self.assertAlmostEqual(box["y"] + box["height"] / 2, height / 2, delta=1)
                text = self.browser.js("const t = document.getElementById('MsgBoxText');"
                                       "return [t.scrollHeight, t.clientHeight];")
                self.assertLessEqual(text[0], text[1] + 1, f"{name}: the whole help text shows")
                # At the game's scale, or as large as the viewport lets it be.
                scale = self.browser.js(SCALE_OF, "MsgBox")
                self.assertLessEqual(scale, s + 0.001)
                if scale < s - 0.001:
                    self.assertGreaterEqual(max(box["width"] / width, box["height"] / height), 0.8,
                                            f"{name}: the help box as large as it fits")
                shot = pixels.keep(self.browser.screenshot(), f"{self.browser.engine}-{name}-help")
                if scale * dpr >= 2:
                    words = shot.crop(pixels.box(self.page.rect("MsgBoxText"), dpr))
                    self.assertLess(pixels.soft_share(words), 0.6, f"{name}: help text at its size")
                self.page.keys(Keys.ENTER)
                self.browser.wait_for("return document.getElementById('MsgBox') === null",
                                      "the help box to go")

    def test_a_rotation_a_resize_and_a_zoom_are_followed_at_once(self):
        self.show(360, 740, 3, True)
        self.page.new_game()
        for width, height, dpr in ((740, 360, 3), (360, 740, 3),  # turned and back
                                   (1280, 800, 1), (1000, 700, 1), (320, 200, 4), (1280, 800, 1)):
            self.browser.viewport(width, height, dpr=dpr)
            g = self.fits(width, height)  # no reload
            self.page.expect(message=said("greeting"))
            shot = self.browser.screenshot()
            check_pictures(self, shot, self.page, g["dpr"])


if __name__ == "__main__":
    unittest.main()
