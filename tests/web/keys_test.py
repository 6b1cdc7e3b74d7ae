#!/usr/bin/python3
"""The page by keyboard: the access keys (Alt+O and Alt+N only while their
buttons are enabled, Alt+S then E or B, Alt+H at once, Escape), Space and
Return on the focused buttons, the Tab order, a whole game without the mouse,
and the help box: modal, its text, and the game exactly as before."""
import unittest

from selenium.webdriver.common.keys import Keys

from game_page import PageTestCase, blanks, judged, picture, tile_of


class Keyboard(PageTestCase):

    def tab_order(self):
        """The ids the focus visits with Tab, once round, from where it leaves the page."""
        seen = []
        for _ in range(60):
            self.page.keys(Keys.TAB)
            seen.append(self.page.state()["focus"])
            if seen.count("") == 2:
                break
        first = seen.index("")
        return seen[first + 1:seen.index("", first + 1)]

    def test_alt_o_and_alt_n_press_their_buttons_only_while_enabled(self):
        before = self.page.state()
        for letter in "on":
            self.page.alt(letter)
        self.assertEqual(self.page.state(), before)  # the splash view: both disabled
        self.page.new_game()
        self.page.enter("12")
        self.page.alt("o")  # "&OK" is still disabled: nothing is judged
        self.assertEqual(self.page.state()["labels"]["2"], "1")
        self.page.alt("n")
        self.assertEqual(self.page.state()["pictures"], blanks())
        self.page.enter("345")
        self.page.alt("o")
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], judged(self.hidden, "345"))
        self.assertEqual(s["labels"]["2"], "2" if self.hidden != "345" else "1")

    def test_the_spiel_menu_by_its_access_keys(self):
        self.page.alt("s")
        s = self.page.state()
        self.assertTrue(s["menuOpen"])
        self.assertEqual(s["focus"], "Neu")
        self.page.keys(Keys.ESCAPE)
        s = self.page.state()
        self.assertFalse(s["menuOpen"])
        self.assertEqual(s["labels"]["8"], "")
        self.page.alt("s")
        self.page.keys("e")
        s = self.page.state()
        self.assertFalse(s["menuOpen"])
        self.assertEqual(s["labels"]["8"], "Und...los!!!")
        self.page.alt("s")
        self.page.keys(Keys.ARROW_DOWN)
        self.assertEqual(self.page.state()["focus"], "Ende")
        self.page.keys(Keys.ARROW_DOWN, Keys.ENTER)  # back to "N&eu Starten", chosen by Return
        self.assertEqual(self.page.state()["labels"]["8"], "Und...los!!!")
        self.page.alt("s")
        self.page.keys("b")
        self.assertTrue(self.page.state()["ended"])

    def test_a_mouse_click_beside_the_open_menu_closes_it(self):
        self.page.click("Spiel")
        self.assertTrue(self.page.state()["menuOpen"])
        self.page.click("Label7")
        self.assertFalse(self.page.state()["menuOpen"])
        self.page.click("Spiel")
        self.page.click("Spiel")
        self.assertFalse(self.page.state()["menuOpen"])

    def test_space_and_return_press_the_focused_button(self):
        self.page.new_game()
        for key in (Keys.SPACE, Keys.ENTER):
            self.page.enter("98")
            self.browser.js("document.getElementById('Command2').focus()")
            self.page.keys(key)
            self.assertEqual(self.page.state()["pictures"], blanks(), repr(key))
        self.page.enter("987")
        self.browser.js("document.getElementById('Command1').focus()")
        self.page.keys(Keys.SPACE)
        self.assertEqual(self.page.message(), judged(self.hidden, "987"))

    def test_tab_visits_ok_the_shown_boxes_neu_and_the_tile_row(self):
        self.assertEqual(self.tab_order(), ["Picture1"])  # buttons and tiles disabled
        self.page.new_game()
        self.page.enter("12")
        boxes = [f"Picture{n}" for n in (picture(1, 1), picture(2, 2), blanks()[2])]
        self.assertEqual(self.tab_order(), boxes + ["Command2", f"Image{tile_of(2)}"])
        self.page.tile(3)
        boxes[2] = f"Picture{picture(3, 3)}"
        self.assertEqual(self.tab_order(), ["Command1"] + boxes + ["Command2", f"Image{tile_of(3)}"])

    def test_a_whole_game_by_keyboard_alone(self):
        self.page.alt("s")
        self.page.keys("e")
        self.assertEqual(self.tab_order()[-1], "Image1")
        for _ in range(6):  # Tab on to the tile row
            self.page.keys(Keys.TAB)
            if self.page.state()["focus"] == "Image1":
                break
        self.assertEqual(self.page.state()["focus"], "Image1")
        for slot, c in enumerate(self.hidden):
            target = tile_of(int(c))
            now = int(self.page.state()["focus"][5:])
            self.page.keys(*([Keys.ARROW_RIGHT] * ((target - now) % 10)), Keys.ENTER)
            self.assertEqual(self.page.state()["focus"], f"Image{target}")
        self.page.alt("o")
        s = self.page.state()
        self.assertEqual(s["labels"]["8"], "Ja, richtig!!!")
        self.assertEqual(s["labels"]["16"], "1")

    def test_alt_h_opens_the_modal_help_box_and_nothing_else_gets_through(self):
        self.page.new_game()
        self.page.enter("123")
        before = self.page.state()
        client = self.browser.js("return document.getElementById('Form1Client').innerHTML")
        for close in ([Keys.ENTER], [Keys.ESCAPE], "click"):
            with self.subTest(close=close):
                self.page.alt("h")
                s = self.page.state()
                self.assertTrue(s["boxOpen"])
                self.assertEqual(s["focus"], "MsgBoxOK")
                box = self.browser.js("""const b = document.getElementById('MsgBox');
                    return {title: document.getElementById(b.getAttribute('aria-labelledby')).textContent,
                            paragraphs: [...b.querySelectorAll('p')].map(p => p.textContent),
                            buttons: [...b.querySelectorAll('button')].map(x => x.textContent),
                            modal: b.matches(':modal')};""")
                self.assertEqual(box["title"], self.facts["helpTitle"])
                self.assertEqual(box["paragraphs"], [self.facts["helpText"]])
                self.assertEqual(len(box["paragraphs"][0]), 621)
                self.assertEqual(box["buttons"], ["OK"])
                self.assertTrue(box["modal"])
                # Keys and clicks meant for the game do nothing while the box is open.
                self.page.alt("o")
                self.page.alt("n")
                self.page.alt("s")
                self.page.alt("h")
                for x, y in (self.page.middle("Image5"), self.page.middle("Command1"),
                             self.page.middle("Spiel")):
                    for kind in ("mousePressed", "mouseReleased"):
                        self.browser.cdp("Input.dispatchMouseEvent", {
                            "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
                self.assertTrue(self.page.state()["boxOpen"])
                if close == "click":
                    self.page.click("MsgBoxOK")
                else:
                    self.page.keys(*close)
                s = self.page.state()
                self.assertFalse(s["boxOpen"])
                self.assertEqual(self.browser.js("return document.getElementById('MsgBox')"), None)
                s["focus"] = before["focus"]
                self.assertEqual(s, before)
                self.assertEqual(self.browser.js("return document.getElementById('Form1Client').innerHTML"),
                                 client)

    def test_hilfe_on_the_menu_bar_opens_the_box_at_once(self):
        self.page.click("Hilfe")
        s = self.page.state()
        self.assertTrue(s["boxOpen"])
        self.assertFalse(s["menuOpen"])


if __name__ == "__main__":
    unittest.main()
