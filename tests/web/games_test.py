#!/usr/bin/python3
"""Whole games through the page, by mouse and by touch, against the rules: a
loss at the tenth attempt, a win, a right tenth attempt, "&OK" after "&Neu"
judging "000", a partial entry judged "700", and "&Beenden"."""
import unittest

from game_page import PageTestCase, blanks, judged, picture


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
        self.page.new_game()
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], "Und...los!!!")
        self.assertEqual(s["pictures"], blanks())

    def guess(self, guess, attempt):
        """Enters and judges one wrong guess at attempts 1..9 and checks the outcome."""
        self.page.enter(guess)
        self.page.ok()
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], judged(self.hidden, guess), guess)
        self.assertEqual(s["labels"]["2"], str(attempt + 1))
        self.assertEqual(s["pictures"], blanks())
        self.assertFalse(s["ok"] or s["neu"])
        return s

    def test_a_wrong_tenth_attempt_ends_the_game_with_the_loss_notice(self):
        for attempt, g in enumerate(wrong_guesses(self.hidden, 10), start=1):
            if attempt < 10:
                self.guess(g, attempt)
            else:
                self.page.enter(g)
                self.page.ok()
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], "Vorbei...!!!")
        self.assertEqual(s["labels"]["2"], "1")
        self.assertEqual(s["labels"]["18"], "Die Zahl war :")
        self.assertEqual(s["labels"]["19"], self.hidden)
        self.assertIn("3", s["labels"])
        for absent in ("15", "16", "17", "12", "13"):
            self.assertNotIn(absent, s["labels"])
        self.assertEqual(s["pictures"], [1])
        self.assertEqual(s["tiles"], [False] * 10)
        self.assertFalse(s["ok"] or s["neu"])

    def test_the_right_guess_fills_the_slots_left_to_right_and_wins(self):
        for slot, c in enumerate(self.hidden, start=1):
            self.page.tile(int(c))
            s = self.page.state()
            filled = [picture(int(self.hidden[i]), i + 1) for i in range(slot)]
            self.assertEqual(sorted(s["pictures"]), sorted(filled + blanks()[slot:]))
            self.assertEqual(s["ok"], slot == 3)
            self.assertTrue(s["neu"])
        self.page.ok()
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], "Ja, richtig!!!")
        self.assertEqual([s["labels"][n] for n in ("15", "16", "17")],
                         ["Du hast", "1", "Versuch(e) gebraucht."])
        self.assertNotIn("18", s["labels"])
        self.assertNotIn("19", s["labels"])
        self.assertEqual(s["labels"]["2"], "1")
        self.assertEqual(s["pictures"], [1])
        self.assertEqual(s["tiles"], [True] * 10)
        self.assertFalse(s["ok"] or s["neu"])
        # After a win the tiles stay open: a click fills nothing but enables "&Neu",
        # which brings the blank boxes back, and further guesses are counted anew.
        self.page.tile(5)
        s = self.page.state()
        self.assertEqual(s["pictures"], [1])
        self.assertTrue(s["neu"])
        self.page.neu()
        self.assertEqual(self.page.state()["pictures"], blanks())
        g = wrong_guesses(self.hidden, 1)[0]
        s = self.guess(g, 1)
        self.assertEqual(s["labels"]["16"], "1")  # the win notice stays, under the boxes

    def test_a_right_tenth_attempt_wins_and_closes_the_tiles(self):
        for attempt, g in enumerate(wrong_guesses(self.hidden, 9), start=1):
            self.guess(g, attempt)
        self.page.enter(self.hidden)
        self.page.ok()
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], "Ja, richtig!!!")
        self.assertEqual(s["labels"]["16"], "10")
        self.assertNotIn("18", s["labels"])
        self.assertNotIn("19", s["labels"])
        self.assertEqual(s["labels"]["2"], "1")
        self.assertEqual(s["tiles"], [False] * 10)
        self.assertEqual(s["pictures"], [1])

    def test_ok_left_enabled_by_neu_or_a_new_game_judges_000(self):
        for clear in (self.page.neu, self.page.new_game):
            with self.subTest(clear=clear.__name__):
                self.page.load()
                self.page.new_game()
                self.page.enter("123")
                clear()
                s = self.page.state()
                self.assertEqual(s["pictures"], blanks())
                self.assertTrue(s["ok"])
                self.page.ok()
                s = self.page.state()
                self.assertEqual(s["labels"]["8"], judged(self.hidden, "000"))
                self.assertEqual(s["labels"]["2"], "2" if self.hidden != "000" else "1")

    def test_a_partial_entry_is_judged_with_zeros(self):
        self.page.enter("123")
        self.page.neu()
        self.page.tile(7)
        self.assertEqual(self.page.state()["pictures"], [picture(7, 1)] + blanks()[1:])
        self.page.ok()
        self.assertEqual(self.page.message(), judged(self.hidden, "700"))

    def test_a_tap_on_a_tile_enters_its_digit(self):
        b = self.page.b
        b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        try:
            for k in (3, 10):
                x, y = self.page.middle(f"Image{k}")
                b.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
                b.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            b.wait_for(lambda: blanks()[1] not in self.page.state()["pictures"], "two taps")
        finally:
            b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.assertEqual(self.page.state()["pictures"], [picture(3, 1), picture(0, 2)] + blanks()[2:])

    def test_beenden_ends_the_game_and_says_how_to_begin_again(self):
        self.page.enter("12")
        self.page.click("Spiel")
        self.page.click("Ende")
        s = self.page.state()
        self.assertTrue(s["ended"])
        self.assertEqual(self.page.b.js("return document.getElementById('Form1')"), None)
        text = self.page.b.js("return document.getElementById('Ended').textContent")
        self.assertIn("beendet", text)
        self.assertIn("neu", text)
        self.page.load()  # a reload begins again in the splash view
        s = self.page.state()
        self.assertEqual(s["pictures"], [1])
        self.assertEqual(sorted(s["labels"]), sorted(["1", "2", "3", "4", "5", "6", "7", "8"]))


if __name__ == "__main__":
    unittest.main()
