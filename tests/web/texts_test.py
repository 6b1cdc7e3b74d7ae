#!/usr/bin/python3
"""Every text the page shows, word for word against the literals that
page_facts prints: the title, each label at start-up (the credits and the
legend whole), the buttons and menu items with their access keys, and the
messages and notices a game brings."""
import unittest

from game_page import PageTestCase

CAPTIONS = """
const out = {};
for (const id of arguments[0]) {
  const e = document.getElementById(id);
  const u = e.querySelector('u');
  out[id] = {text: e.textContent, key: u ? u.textContent : null};
}
return out;
"""


def without_marks(caption):
    """What a caption shows: "N&eu Starten" is "Neu Starten" with E its access key."""
    at = caption.index("&")
    return caption[:at] + caption[at + 1:], caption[at + 1]


class Texts(PageTestCase):
    def labels(self):
        return self.page.state()["labels"]

    def expect_label(self, n, text, what=""):
        """Waits, with a deadline, until LabelN reads text; fails naming what it read."""
        try:
            self.browser.wait_for(lambda: self.labels().get(n) == text, f"Label{n}")
        except AssertionError:
            self.assertEqual(self.labels().get(n), text, f"Label{n} {what}")

    def test_the_title_and_every_label_at_start_up(self):
        texts = self.facts["texts"]
        self.assertEqual(self.page.state()["title"], texts["title"])
        for n in texts["shownAtStart"]:  # the others are checked when a game shows them
            self.expect_label(str(n), texts["labels"][str(n)], "at start-up")

    def test_buttons_and_menu_items_with_their_access_keys(self):
        captions = self.facts["texts"]["captions"]
        self.page.click("Spiel")  # the menu's items are there while it is open
        self.browser.wait_for(lambda: self.page.state()["menuOpen"], "the menu")
        shown = self.browser.js(CAPTIONS, list(captions))
        for id_, caption in captions.items():
            text, key = without_marks(caption)
            self.assertEqual(shown[id_], {"text": text, "key": key}, id_)

    def test_messages_and_notices_of_a_game(self):
        messages = self.facts["texts"]["messages"]
        labels = self.facts["texts"]["labels"]
        self.page.new_game()
        self.expect_label("8", messages["greeting"])
        hidden = int(self.hidden)
        attempts = 0
        for guess, message in ((hidden + 1, "smaller"), (hidden - 1, "larger")):
            if 0 <= guess <= 999:
                self.page.enter(f"{guess:03d}")
                self.page.ok()
                attempts += 1
                self.expect_label("8", messages[message], f"after {guess:03d}")
        self.page.enter(self.hidden)
        self.page.ok()
        self.expect_label("8", messages["right"])
        for n in ("3", "15", "17"):
            self.expect_label(n, labels[n], "after a win")
        self.expect_label("16", str(attempts + 1), "after a win")

        self.page.new_game()
        wrong = "000" if self.hidden != "000" else "999"
        for attempt in range(1, 11):
            self.page.enter(wrong)
            self.page.ok()
            self.expect_label("2", "1" if attempt == 10 else str(attempt + 1))
        self.expect_label("8", messages["over"])
        self.expect_label("18", labels["18"], "after a loss")
        self.expect_label("19", self.hidden, "after a loss")


if __name__ == "__main__":
    unittest.main()
