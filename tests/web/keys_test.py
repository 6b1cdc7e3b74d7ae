#!/usr/bin/python3
"""The page by keyboard: the access keys (Alt+O and Alt+N only while their
buttons are enabled, Alt+S then E or B, Alt+H at once, Escape), Space and
Return on the focused buttons, the Tab order, the digit keys (main row and
keypad, the produced character and not the key's place, never with Ctrl, Alt
or Meta, nor while the tiles are disabled or the menu or the help box is
open), whole games without the mouse, and the help box: modal, its text, and
the game exactly as before."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import needs_devtools
from game_page import PageTestCase, blanks, judged, picture, said, tile_of

KEYPAD = {str(d): getattr(Keys, f"NUMPAD{d}") for d in range(10)}


def entered(guess):
    """The picture boxes shown once guess (up to three digits) is entered."""
    return sorted([picture(int(c), slot) for slot, c in enumerate(guess, start=1)]
                  + blanks()[len(guess):])


class Keyboard(PageTestCase):

    def tab_order(self):
        """The ids the focus visits with Tab, once round, from the first in the
        document. Chromium lets the focus leave the page between rounds (no id),
        WebKitGTK goes round within it."""
        seen = []
        for _ in range(60):
            self.page.keys(Keys.TAB)
            focus = self.page.quiet()["focus"]
            if focus in seen:
                break
            if focus:
                seen.append(focus)
        first = self.browser.js("""return arguments[0].map(id => document.getElementById(id))
            .reduce((a, b) => a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_PRECEDING ? b : a).id""",
                                seen)
        return seen[seen.index(first):] + seen[:seen.index(first)]

    def expect_entry(self, guess):
        return self.page.expect(lambda s: self.assertEqual(sorted(s["pictures"]), entered(guess)))

    def test_alt_o_and_alt_n_press_their_buttons_only_while_enabled(self):
        before = self.page.state()
        for letter in "on":
            self.page.alt(letter)
        self.assertEqual(self.page.quiet(), before)  # the splash view: both disabled
        self.page.new_game()
        self.page.enter("12")
        self.page.expect(neu=True)
        self.page.alt("o")  # "&OK" is still disabled: nothing is judged
        self.assertEqual(self.page.quiet()["labels"]["2"], "1")
        self.page.alt("n")
        self.page.expect(pictures=blanks())
        self.page.enter("345")
        self.page.expect(ok=True)
        self.page.alt("o")
        self.page.expect(message=judged(self.hidden, "345"),
                         counter="2" if self.hidden != "345" else "1")

    def test_the_spiel_menu_by_its_access_keys(self):
        self.page.alt("s")
        self.page.expect(menuOpen=True, focus="Neu")
        self.page.keys(Keys.ESCAPE)
        self.page.expect(menuOpen=False, message="")
        self.page.alt("s")
        self.page.expect(menuOpen=True)
        self.page.keys("e")
        self.page.expect(menuOpen=False, message=said("greeting"))
        self.page.alt("s")
        self.page.expect(menuOpen=True)
        self.page.keys(Keys.ARROW_DOWN)
        self.page.expect(focus="Ende")
        self.page.keys(Keys.ARROW_DOWN, Keys.ENTER)  # back to "N&eu Starten", chosen by Return
        self.page.expect(menuOpen=False, message=said("greeting"))
        self.page.alt("s")
        self.page.expect(menuOpen=True)
        self.page.keys("b")
        self.page.expect(ended=True)

    def test_a_mouse_click_beside_the_open_menu_closes_it(self):
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        self.page.click("Label7")
        self.page.expect(menuOpen=False)
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        self.page.click("Spiel")
        self.page.expect(menuOpen=False)

    def test_space_and_return_press_the_focused_button(self):
        self.page.new_game()
        for key in (Keys.SPACE, Keys.ENTER):
            self.page.enter("98")
            self.expect_entry("98")
            self.browser.js("document.getElementById('Command2').focus()")
            self.page.keys(key)
            self.page.expect(pictures=blanks(), neu=False)
        self.page.enter("987")
        self.page.expect(ok=True)
        self.browser.js("document.getElementById('Command1').focus()")
        self.page.keys(Keys.SPACE)
        self.page.expect(message=judged(self.hidden, "987"))

    def test_tab_visits_ok_the_shown_boxes_neu_and_the_tile_row(self):
        self.assertEqual(self.tab_order(), ["Picture1"])  # buttons and tiles disabled
        self.page.new_game()
        self.page.enter("12")
        self.expect_entry("12")
        boxes = [f"Picture{n}" for n in (picture(1, 1), picture(2, 2), blanks()[2])]
        self.assertEqual(self.tab_order(), boxes + ["Command2", f"Image{tile_of(2)}"])
        self.page.tile(3)
        self.page.expect(ok=True)
        boxes[2] = f"Picture{picture(3, 3)}"
        self.assertEqual(self.tab_order(), ["Command1"] + boxes + ["Command2", f"Image{tile_of(3)}"])
        tabindex = self.browser.js("return Math.max(...[...document.querySelectorAll('[tabindex]')]"
                                   ".map(e => e.tabIndex))")
        self.assertEqual(tabindex, 0)  # the order is the document's, no tabindex above 0

    def test_a_whole_game_by_keyboard_alone_with_the_arrow_keys(self):
        self.page.alt("s")
        self.page.keys("e")
        self.page.expect(message=said("greeting"))
        self.assertEqual(self.tab_order()[-1], "Image1")
        for _ in range(6):  # Tab on to the tile row
            self.page.keys(Keys.TAB)
            if self.page.quiet()["focus"] == "Image1":
                break
        self.page.expect(focus="Image1")
        for slot, c in enumerate(self.hidden, start=1):
            target = tile_of(int(c))
            now = int(self.page.state()["focus"][5:])
            self.page.keys(*([Keys.ARROW_RIGHT] * ((target - now) % 10)), Keys.ENTER)
            self.page.expect(focus=f"Image{target}")
            self.expect_entry(self.hidden[:slot])
        self.page.alt("o")
        self.page.expect(message=said("right"), labels={"16": "1"})

    def test_a_won_and_a_lost_game_by_the_digit_keys(self):
        self.page.alt("s")
        self.page.keys("e")
        self.page.expect(message=said("greeting"))
        wrong = [g for g in ("000", "999", "111", "888", "222", "777", "333", "666", "444", "555",
                             "123") if g != self.hidden][:10]
        self.page.keys("9", "1")
        self.expect_entry("91")
        self.page.alt("n")  # a wrong entry taken back
        self.page.expect(pictures=blanks(), neu=False)
        for attempt, guess in enumerate(wrong[:9], start=1):
            self.page.keys(*guess)
            self.page.expect(ok=True)
            self.page.alt("o")
            self.page.expect(message=judged(self.hidden, guess), counter=str(attempt + 1))
        self.page.keys(*self.hidden)
        self.page.expect(ok=True)
        self.page.alt("o")
        self.page.expect(message=said("right"), labels={"16": "10"}, tiles=[False] * 10)
        self.page.alt("s")
        self.page.keys("e")
        self.page.expect(message=said("greeting"))
        for attempt, guess in enumerate(wrong, start=1):
            self.page.keys(*guess)
            self.page.expect(ok=True)
            self.page.alt("o")
            self.page.expect(counter=str(attempt + 1) if attempt < 10 else "1")
        self.page.expect(message=said("over"), labels={"19": self.hidden}, tiles=[False] * 10)

    def test_each_digit_on_the_main_row_and_the_keypad_enters_its_tile(self):
        self.page.new_game()
        for digits, keypad in (("123", False), ("456", True), ("789", False), ("067", True)):
            with self.subTest(digits=digits, keypad=keypad):
                self.page.keys(*(KEYPAD[c] if keypad else c for c in digits))
                self.expect_entry(digits)
                self.page.expect(ok=True, neu=True)
                self.page.neu()
                self.page.expect(pictures=blanks(), neu=False)

    def test_a_digit_key_works_whatever_has_the_focus(self):
        self.page.new_game()
        # A tile, the box the first digit filled, and "&Neu", which that digit enabled.
        for slot, id_ in enumerate(["Image7", f"Picture{picture(5, 1)}", "Command2"], start=1):
            self.browser.js(f"document.getElementById('{id_}').focus()")
            self.page.expect(focus=id_)
            self.page.keys("5")
            self.expect_entry("5" * slot)
            self.page.expect(focus=id_)  # the focus stays where it was
        self.browser.js("document.activeElement.blur()")
        self.page.expect(focus="")
        self.page.neu()
        self.page.keys("8")
        self.expect_entry("8")
        # The row's Tab stop follows the tile a digit entered, as after a click.
        self.assertEqual(self.tab_order()[-1], f"Image{tile_of(8)}")

    def test_digit_keys_do_nothing_while_the_tiles_are_closed_or_something_is_open(self):
        before = self.page.state()
        self.page.keys("1", "2")
        self.assertEqual(self.page.quiet(), before)  # the splash view: tiles disabled
        self.page.new_game()
        self.page.enter("4")
        self.expect_entry("4")
        before = self.page.state()
        for modifier in (Keys.CONTROL, Keys.ALT, Keys.META):
            ActionChains(self.browser.driver).key_down(modifier).send_keys("7").key_up(modifier).perform()
        self.assertEqual(self.page.quiet()["pictures"], before["pictures"])
        self.page.alt("s")
        self.page.expect(menuOpen=True)
        self.page.keys("7")
        self.assertEqual(self.page.quiet()["pictures"], before["pictures"])
        self.page.keys(Keys.ESCAPE)
        self.page.expect(menuOpen=False)
        self.page.alt("h")
        self.page.expect(boxOpen=True)
        self.page.keys("7", "8")
        self.assertEqual(self.page.quiet()["pictures"], before["pictures"])
        self.page.keys(Keys.ENTER)
        self.page.expect(boxOpen=False)
        self.page.keys("7")
        self.expect_entry("47")

    @needs_devtools
    def test_the_digit_comes_from_the_character_not_the_key(self):
        """French AZERTY: the key left of 2 gives "&", and "1" only with Shift."""
        def press(key, code, shift):
            for kind in ("keyDown", "keyUp"):
                self.browser.cdp("Input.dispatchKeyEvent", {
                    "type": kind, "key": key, "code": code, "text": key if kind == "keyDown" else "",
                    "modifiers": 8 if shift else 0, "windowsVirtualKeyCode": 0x31})

        self.page.new_game()
        press("&", "Digit1", False)
        self.assertEqual(self.page.quiet()["pictures"], blanks())
        press("1", "Digit1", True)
        self.expect_entry("1")
        press("2", "Digit2", True)
        self.expect_entry("12")

    @needs_devtools
    def test_every_scripts_digits_enter_their_tiles(self):
        """Arabic-Indic, Extended Arabic-Indic, fullwidth and a digit beyond the
        BMP count as their values; superscript two (no decimal digit) does not."""
        def press(key, code):
            for kind in ("keyDown", "keyUp"):
                self.browser.cdp("Input.dispatchKeyEvent", {
                    "type": kind, "key": key, "code": code, "text": key if kind == "keyDown" else ""})

        self.page.new_game()
        press("\u00b2", "Digit2")
        self.assertEqual(self.page.quiet()["pictures"], blanks())
        for typed, code, guess in (("\u0664", "Digit4", "4"), ("\u06f0", "Digit0", "40"),
                                   ("\uff17", "Digit7", "407")):
            press(typed, code)
            self.expect_entry(guess)
        self.page.neu()
        press("\U0001d7d7", "Digit9")  # MATHEMATICAL BOLD DIGIT NINE
        self.expect_entry("9")

    @needs_devtools
    def test_with_alt_a_key_that_types_no_ascii_goes_by_its_place(self):
        """macOS's Option+O types "ø" and Option+N a dead key; without Alt a
        Latin letter (Turkish F's "ğ" where QWERTY has E) is what it types."""
        def press(key, code, alt):
            for kind in ("keyDown", "keyUp"):
                self.browser.cdp("Input.dispatchKeyEvent", {
                    "type": kind, "key": key, "code": code, "modifiers": 1 if alt else 0})

        self.page.new_game()
        self.page.enter("123")
        self.page.expect(ok=True)
        press("\u00f8", "KeyO", True)
        self.page.expect(pictures=blanks(), counter="2")
        self.page.enter("45")
        self.expect_entry("45")
        press("Dead", "KeyN", True)
        self.page.expect(pictures=blanks(), neu=False)
        self.page.alt("s")
        self.page.expect(menuOpen=True)
        press("\u011f", "KeyE", False)
        self.assertEqual(self.page.quiet()["menuOpen"], True)

    @needs_devtools
    def test_a_held_digit_key_enters_its_digit_once(self):
        self.page.new_game()
        for repeat in (False, True, True, True):
            self.browser.cdp("Input.dispatchKeyEvent", {
                "type": "keyDown", "key": "4", "code": "Digit4", "text": "4",
                "autoRepeat": repeat, "windowsVirtualKeyCode": 0x34})
        self.browser.cdp("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": "4", "code": "Digit4", "windowsVirtualKeyCode": 0x34})
        self.expect_entry("4")
        self.assertEqual(sorted(self.page.quiet()["pictures"]), entered("4"))

    def test_alt_h_opens_the_modal_help_box_and_nothing_else_gets_through(self):
        self.page.new_game()
        self.page.enter("123")
        before = self.page.expect(ok=True)
        client = self.browser.js("return document.getElementById('Form1Client').innerHTML")
        for close in ([Keys.ENTER], [Keys.ESCAPE], "click"):
            with self.subTest(close=close):
                self.page.alt("h")
                self.page.expect(boxOpen=True, focus="MsgBox")  # the box itself, read out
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
                # The box covers the game's middle: clicks on the game around it,
                # on the page beside it, and on the box but not its button.
                box = self.page.rect("MsgBox")
                width, height = self.browser.js("return [innerWidth, innerHeight]")
                points = [self.page.middle(id_) for id_ in ("MsgBoxTitle", "MsgBoxText")]
                points += [(2, 2), (width - 3, height - 3)]
                points += [p for p in (self.page.middle(id_) for id_ in (
                    "Image1", "Image10", "Command1", "Command2", "Spiel", "Label7"))
                    if not (box["left"] <= p[0] <= box["right"] and box["top"] <= p[1] <= box["bottom"])]
                for x, y in points:
                    self.page.click_at(x, y)
                self.assertTrue(self.page.quiet()["boxOpen"])
                if close == "click":
                    self.page.click("MsgBoxOK")
                else:
                    self.page.keys(*close)
                # The box leaves the document on its close event, a moment after it closes.
                self.browser.wait_for("return document.getElementById('MsgBox') === null",
                                      "the help box to go")
                self.page.expect(lambda s: self.assertEqual(dict(s, focus=before["focus"]), before))
                self.assertEqual(self.browser.js("return document.getElementById('Form1Client').innerHTML"),
                                 client)

    def test_hilfe_on_the_menu_bar_opens_the_box_at_once(self):
        self.page.click("Hilfe")
        self.page.expect(boxOpen=True, menuOpen=False)


if __name__ == "__main__":
    unittest.main()
