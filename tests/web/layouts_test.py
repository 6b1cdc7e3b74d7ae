#!/usr/bin/python3
"""The page played by keys under six X keyboard layouts (setxkbmap), with
real key events on the keys' places (x11_browser.py): the access keys go by
the Latin letter a key types (US, Dvorak, Neo), by the key's place on a US
keyboard where the layout types no Latin letter (Russian, Hebrew, Arabic);
the Arabic layout's own digits enter their tiles. On Dvorak and Neo the keys
at QWERTY's S, E, O, N, H, B type other letters, and do nothing."""
import unittest

from game_page import GamePage, blanks, picture, said
from x11_browser import X11Browser

# X key numbers: the letter rows start at 24 (Q), 38 (A) and 52 (Z) on a US
# keyboard, the digits 1..0 are 10..19. Per layout: the setxkbmap arguments;
# the keys that type, or stand for, S, E, O, N, H, B; keys that must do
# nothing with Alt while "12" is entered (QWERTY's S, N, E there), with Alt
# while "123" is (QWERTY's O), and in the open menu (QWERTY's E, B). Not
# Alt+D and Alt+F, which Chromium keeps for itself (Dvorak's H, Neo's O).
LAYOUTS = {
    "us": (["-layout", "us"], "39 26 32 57 43 56", "", "", ""),
    # Dvorak: 47 s, 40 e, 39 o, 46 n, 44 h, 57 b; QWERTY's N E B type b . x, O r.
    "dvorak": (["-layout", "us", "-variant", "dvorak"], "47 40 39 46 44 57",
               "alt+57 alt+26 alt+56", "alt+32", "26 56 39"),
    # Neo: 43 s, 41 e, 42 o, 44 n, 30 h, 57 b; QWERTY's S N E type i b l, B z.
    "neo": (["-layout", "de", "-variant", "neo"], "43 41 42 44 30 57",
            "alt+39 alt+57 alt+26", "", "26 56"),
    # Russian ы у щ т р и, Hebrew ד ק ם מ י נ, Arabic س ث خ ى ا ﻻ at QWERTY's S E O N H B.
    "ru": (["-layout", "ru"], "39 26 32 57 43 56", "", "", ""),
    "il": (["-layout", "il"], "39 26 32 57 43 56", "", "", ""),
    # The digits variant types ١٢٣٤٥٦٧٨٩٠ (U+0661..0669, U+0660) on the digit row.
    "ara": (["-layout", "ara", "-variant", "digits"], "39 26 32 57 43 56", "", "", ""),
}

# A listener of the test's own: it counts the left Shift keys released. By the
# key's place, as Neo's Shift gives "CapsLock" as it comes up.
SHIFTS = """
if (window.tessimoTestShifts === undefined) {
  window.tessimoTestShifts = 0;
  addEventListener('keyup', e => { if (e.code === 'ShiftLeft') window.tessimoTestShifts++; }, true);
}
return window.tessimoTestShifts;
"""


def entered_pictures(guess):
    """The picture boxes shown once guess (up to three digits) is entered."""
    return sorted([picture(int(c), slot) for slot, c in enumerate(guess, start=1)]
                  + blanks()[len(guess):])


class UnderLayout(unittest.TestCase):
    """A browser of its own for each layout: a key that went astray leaves
    the focus in it."""

    def setUp(self):
        self.browser = X11Browser().__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.page = GamePage(self.browser)

    def quiet(self):
        """The page's state once it has had every key sent so far: a Shift
        typed after them has arrived."""
        seen = self.browser.js(SHIFTS)
        self.browser.type_keys("Shift_L")
        self.browser.wait_for(lambda: self.browser.js(SHIFTS) > seen, "the keys to arrive")
        return self.page.state()

    def play(self, name):
        setxkbmap, letters, entry_decoys, full_decoys, menu_decoys = LAYOUTS[name]
        s, e, o, n, h, b = letters.split()
        page, keys = self.page, self.browser.type_keys
        self.browser.layout(*setxkbmap)
        page.load()

        keys(f"alt+{s}")
        page.expect(menuOpen=True)
        if menu_decoys:
            keys(*menu_decoys.split(), "Escape")
            page.expect(menuOpen=False, message="", ended=False)  # no new game, nothing ended
            keys(f"alt+{s}")
            page.expect(menuOpen=True)
        keys(e)
        page.expect(menuOpen=False, message=said("greeting"), pictures=blanks())

        keys("10", "11")  # 1 2, or ١ ٢
        page.expect(pictures=entered_pictures("12"))
        if entry_decoys:
            keys(*entry_decoys.split())
            self.assertEqual(self.quiet(), page.expect(pictures=entered_pictures("12"), menuOpen=False,
                                                       boxOpen=False, neu=True, counter="1"))
        keys("12")
        page.expect(pictures=entered_pictures("123"), ok=True)
        if full_decoys:
            keys(*full_decoys.split())
            state = self.quiet()
            self.assertEqual((state["pictures"], state["labels"]["2"]), (entered_pictures("123"), "1"))
        keys(f"alt+{o}")
        state = page.expect(pictures=blanks(), counter="2")
        self.assertIn(state["labels"]["8"], (said("smaller"), said("larger")))
        keys("13", "14")
        page.expect(pictures=entered_pictures("45"))
        keys(f"alt+{n}")
        page.expect(pictures=blanks(), neu=False)

        keys(f"alt+{h}")
        page.expect(boxOpen=True)
        keys("Return")
        page.expect(boxOpen=False)
        keys("15")
        page.expect(pictures=entered_pictures("6"))
        keys(f"alt+{s}")
        page.expect(menuOpen=True)
        keys(b)
        page.expect(ended=True)

    def test_us(self):
        self.play("us")

    def test_dvorak(self):
        self.play("dvorak")

    def test_neo(self):
        self.play("neo")

    def test_russian(self):
        self.play("ru")

    def test_hebrew(self):
        self.play("il")

    def test_arabic_with_its_digits(self):
        self.play("ara")


if __name__ == "__main__":
    unittest.main()
