#!/usr/bin/python3
"""The page as Chromium's accessibility tree gives it to a screen reader:
real buttons with names, tiles and slots named after their portraits, the
message line a polite live region that changes with every judged guess, the
counter named "Versuch", and the menu bar with its items."""
import unittest

from game_page import PageTestCase, judged


class Accessibility(PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.cdp("Accessibility.enable")


    def nodes(self):
        """The shown nodes of the tree: (role, name, properties) by DOM order."""
        out = []
        for n in self.browser.cdp("Accessibility.getFullAXTree")["nodes"]:
            if n.get("ignored"):
                continue
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            out.append((n["role"]["value"], n.get("name", {}).get("value", ""), props))
        return out

    def named(self, role):
        return [(name, props) for r, name, props in self.nodes() if r == role]

    def test_tiles_and_slots_are_named_after_their_portraits(self):
        names = [self.facts["tiles"][str(k)]["name"] for k in range(1, 11)]
        self.assertEqual(names[:2], ["König", "Pirat"])
        buttons = [name for name, _ in self.named("button")]  # in the tree's order
        self.assertEqual(sorted(buttons), sorted(names + ["OK", "Neu"]))
        self.assertEqual([name for name, _ in self.named("image")], ["Feld 1: König"])
        self.page.new_game()
        self.page.enter("90")
        portraits = self.facts["portraitNames"]
        self.assertEqual(sorted(name for name, _ in self.named("image")),
                         [f"Feld 1: {portraits[9]}", f"Feld 2: {portraits[0]}", "Feld 3: leer"])

    def test_disabled_buttons_say_so(self):
        states = {name: props.get("disabled", False) for name, props in self.named("button")}
        self.assertTrue(states["OK"] and states["Neu"] and states["König"])
        self.page.new_game()
        self.page.enter("1")
        states = {name: props.get("disabled", False) for name, props in self.named("button")}
        self.assertFalse(states["Neu"] or states["König"])
        self.assertTrue(states["OK"])

    def test_the_message_line_is_a_polite_live_region_and_the_counter_is_named(self):
        statuses = dict(self.named("status"))
        self.assertEqual(statuses["Meldung"].get("live"), "polite")
        self.assertEqual(statuses["Meldung"].get("atomic"), True)
        self.assertIn("Versuch", statuses)
        self.page.new_game()
        # Each judged guess writes the line anew, so a repeated hint is read again.
        self.browser.js("""window.changes = 0;
            new MutationObserver(() => window.changes++).observe(
              document.getElementById('Label8'), {childList: true, characterData: true, subtree: true});""")
        guesses = [g for g in ("999", "998", "997") if g != self.hidden][:2]
        for count, guess in enumerate(guesses, start=1):
            self.page.enter(guess)
            self.page.ok()
            self.browser.wait_for(f"return window.changes >= {count}", "the message line to change")
            texts = [t for _, t, _ in self.nodes() if t == judged(self.hidden, guess)]
            self.assertTrue(texts, guess)

    def test_the_menu_bar_and_its_items(self):
        self.assertEqual([name for name, _ in self.named("menubar")], [""])
        bar = [(name, props.get("hasPopup")) for name, props in self.named("menuitem")]
        self.assertEqual(bar, [("Spiel", "menu"), ("Hilfe", None)])
        self.page.click("Spiel")
        items = [name for name, _ in self.named("menuitem")]
        self.assertEqual(sorted(items), sorted(["Spiel", "Hilfe", "Neu Starten", "Beenden"]))


if __name__ == "__main__":
    unittest.main()
