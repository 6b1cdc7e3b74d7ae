#!/usr/bin/python3
"""The page as Chromium's accessibility tree gives it to a screen reader:
real buttons with names, tiles named after their portraits and described by
their digits, slots named after what they show (the title picture while it
stands alone) and described as a digit or none yet; the game one application
with its rows of controls, a status line that is told something new after
every judged guess, the message line and the counter described and read as
their text; and the menu bar with its items."""
import unittest

from game_page import PageTestCase, blanks, eventually, judged, said

# What a screen reader hears of Image1 .. Image10: the digit under each in the legend.
DESCRIPTIONS = ["Ziffer 1", "Ziffer 2", "Ziffer 3", "Ziffer 4", "Ziffer 5",
                "Ziffer 6", "Ziffer 7", "Ziffer 8", "Ziffer 9", "Ziffer 0"]

# The page's roles and ARIA attributes by element, with their values once the
# game is in (None: not set); the tiles' and the slots' come from the facts.
ARIA = {
    "Form1": {"aria-busy": None, "role": "application", "aria-label": "Tessimo Version 1.0"},
    "MenuBar": {"role": "menubar"},
    "Spiel": {"role": "menuitem", "aria-haspopup": "menu", "aria-expanded": "false",
              "aria-keyshortcuts": "Alt+S"},
    "SpielMenu": {"role": "menu", "aria-labelledby": "Spiel"},
    "Neu": {"role": "menuitem", "aria-keyshortcuts": "E"},
    "Line1": {"role": "separator"},
    "Ende": {"role": "menuitem", "aria-keyshortcuts": "B"},
    "Hilfe": {"role": "menuitem", "aria-keyshortcuts": "Alt+H"},
    "Label8": {"role": None, "aria-label": None, "aria-description": "Meldung"},
    "Label2": {"role": None, "aria-label": None, "aria-description": "Versuch"},
    "Announcements": {"role": "status"},
    "Entry": {"role": "toolbar", "aria-label": "Eingabe"},
    "Command1": {"aria-keyshortcuts": "Alt+O"},
    "Command2": {"aria-keyshortcuts": "Alt+N"},
    "Tiles": {"role": "toolbar", "aria-label": "Bilder"},
    "Picture1": {"role": "img", "aria-label": "Feld 1: Titelbild", "aria-description": ""},
}
ATTRIBUTES = """
const out = {};
for (const [id, names] of Object.entries(arguments[0])) {
  const e = document.getElementById(id);
  out[id] = e === null ? null : Object.fromEntries(names.map(n => [n, e.getAttribute(n)]));
}
return out;
"""


class Accessibility(PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.cdp("Accessibility.enable")


    def nodes(self):
        """The shown nodes of the tree: (role, name, properties) in the order a
        screen reader walks it (depth first); the description among the
        properties."""
        tree = self.browser.cdp("Accessibility.getFullAXTree")["nodes"]
        by_id = {n["nodeId"]: n for n in tree}
        walk = [n for n in tree if n.get("parentId") not in by_id][::-1]
        ordered = []
        while walk:
            n = walk.pop()
            ordered.append(n)
            walk.extend(by_id[c] for c in reversed(n.get("childIds", [])) if c in by_id)
        out = []
        for n in ordered:
            if n.get("ignored"):
                continue
            props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            props["description"] = n.get("description", {}).get("value", "")
            out.append((n["role"]["value"], n.get("name", {}).get("value", ""), props))
        return out

    def images(self):
        return sorted(name for name, _ in self.named("image"))

    def described_images(self):
        return sorted((name, props["description"]) for name, props in self.named("image"))

    def expect_images(self, names):
        eventually(lambda: self.assertEqual(self.images(), sorted(names)), "the slots' names")

    def expect_buttons(self, check):
        """Waits until check({name: properties}) of the tree's buttons passes."""
        eventually(lambda: check({name: props for name, props in self.named("button")}), "the buttons")

    def named(self, role):
        return [(name, props) for r, name, props in self.nodes() if r == role]

    def attributes(self, want):
        """The attributes want names, by element, as the document holds them."""
        return self.browser.js(ATTRIBUTES, {id_: list(names) for id_, names in want.items()})

    def test_aria_attributes_hold_their_values(self):
        want = dict(ARIA)
        for k in range(1, 11):
            tile = self.facts["tiles"][str(k)]
            want[f"Image{k}"] = {"aria-label": tile["name"], "aria-description": DESCRIPTIONS[k - 1]}
        self.assertEqual(self.attributes(want), want)
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        self.assertEqual(self.attributes({"Spiel": {"aria-expanded": "true"}}),
                         {"Spiel": {"aria-expanded": "true"}})
        self.page.load()
        self.page.click("Hilfe")
        self.page.expect(boxOpen=True)
        box = {"MsgBox": {"aria-labelledby": "MsgBoxTitle", "aria-describedby": None,
                          "tabindex": "-1"}}
        self.assertEqual(self.attributes(box), box)
        self.assertEqual(self.browser.js(
            "return [document.getElementById('MsgBoxTitle').textContent,"
            " document.getElementById('MsgBoxText').textContent]"),
            [self.facts["helpTitle"], self.facts["helpText"]])

    def test_tiles_and_slots_are_named_after_their_portraits(self):
        names = [self.facts["tiles"][str(k)]["name"] for k in range(1, 11)]
        self.assertEqual(names[:2], ["König", "Pirat"])
        buttons = [name for name, _ in self.named("button")]  # in the tree's order
        self.assertEqual(sorted(buttons), sorted(names + ["OK", "Neu"]))
        self.page.new_game()
        self.page.enter("90")
        portraits = self.facts["portraitNames"]
        self.expect_images([f"Feld 1: {portraits[9]}", f"Feld 2: {portraits[0]}", "Feld 3: leer"])

    def test_each_tile_is_described_by_its_digit(self):
        names = [self.facts["tiles"][str(k)]["name"] for k in range(1, 11)]

        def described(buttons):
            self.assertEqual([buttons[name]["description"] for name in names], DESCRIPTIONS)
            self.assertEqual([buttons[name]["description"] for name in ("OK", "Neu")], ["", ""])

        self.expect_buttons(described)

    def test_slot_1_reads_as_the_title_picture_while_it_stands_alone(self):
        self.expect_images(["Feld 1: Titelbild"])  # the splash view
        self.page.new_game()
        self.expect_images(["Feld 1: leer", "Feld 2: leer", "Feld 3: leer"])
        self.page.enter("1")  # Picture1 itself, now the entered 1
        self.expect_images(["Feld 1: König", "Feld 2: leer", "Feld 3: leer"])
        self.assertEqual(self.described_images(), [("Feld 1: König", "zeigt eine Ziffer als Bild"),
                                                   ("Feld 2: leer", "noch keine Ziffer"),
                                                   ("Feld 3: leer", "noch keine Ziffer")])
        self.page.enter(self.hidden[1:])
        self.page.expect(ok=True)
        self.page.neu()  # a wrong entry taken back
        self.page.expect(pictures=blanks())
        self.page.enter(self.hidden)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.expect(message=said("right"), pictures=[1])
        self.expect_images(["Feld 1: Titelbild"])
        self.assertEqual(self.described_images(), [("Feld 1: Titelbild", "")])  # no digit

    def test_disabled_buttons_say_so(self):
        def disabled(*names):
            return lambda buttons: self.assertEqual(
                {n: buttons[n].get("disabled", False) for n in ("OK", "Neu", "König")},
                {n: n in names for n in ("OK", "Neu", "König")})

        self.expect_buttons(disabled("OK", "Neu", "König"))
        self.page.new_game()
        self.page.enter("1")
        self.expect_buttons(disabled("OK"))

    def test_each_judged_guess_is_told_in_the_status_line_and_the_labels_keep_their_text(self):
        def status(nodes):
            statuses = [props for role, _, props in nodes if role == "status"]
            self.assertEqual(len(statuses), 1, statuses)  # the status line of what is told
            self.assertEqual(statuses[0].get("live"), "polite")
            self.assertEqual(statuses[0].get("atomic"), True)

        eventually(lambda: status(self.nodes()), "the status line")
        self.page.new_game()
        # Each judged guess puts a new sentence there, so a repeated hint is read again.
        self.browser.js("""window.told = [];
            new MutationObserver(m => m.forEach(r => r.addedNodes.forEach(n => told.push(n.textContent))))
              .observe(document.getElementById('Announcements'), {childList: true});""")
        guesses = [g for g in ("999", "998", "997") if g != self.hidden][:2]
        for attempt, guess in enumerate(guesses, start=2):
            self.page.enter(guess)
            self.page.expect(ok=True)
            self.page.ok()
            said = f"{judged(self.hidden, guess)} Versuch {attempt}"
            self.browser.wait_for(f"return window.told.includes({said!r})", f"{said!r} told")
        # The message line and the counter are described, and read as their text.
        def labels(nodes):
            self.assertFalse([n for n in nodes if n[1] in ("Meldung", "Versuch")], "named so")
            described = {props["description"] for _, _, props in nodes}
            self.assertLessEqual({"Meldung", "Versuch"}, described)
            texts = [name for role, name, _ in nodes if role == "StaticText"]
            self.assertIn(judged(self.hidden, guesses[-1]), texts)
            self.assertIn("3", texts)

        eventually(lambda: labels(self.nodes()), "the message line and counter as text")

    def test_the_game_is_one_application_and_its_controls_rows(self):
        def rows(nodes):
            self.assertIn(("application", "Tessimo Version 1.0"), [n[:2] for n in nodes])
            self.assertEqual([name for role, name, _ in nodes if role == "toolbar"],
                             ["Eingabe", "Bilder"])

        eventually(lambda: rows(self.nodes()), "the application and its rows")

    def test_the_menu_bar_and_its_items(self):
        # Each item named by its caption, without the access key's "&".
        spiel, neu, ende, hilfe = (self.facts["texts"]["captions"][id_].replace("&", "")
                                   for id_ in ("Spiel", "Neu", "Ende", "Hilfe"))

        def bar():
            self.assertEqual([name for name, _ in self.named("menubar")], [""])
            items = [(name, props.get("hasPopup")) for name, props in self.named("menuitem")]
            self.assertEqual(items, [(spiel, "menu"), (hilfe, None)])

        def spiel_expanded(expanded):
            self.assertEqual(dict(self.named("menuitem"))[spiel].get("expanded"), expanded)

        eventually(bar, "the menu bar")
        eventually(lambda: spiel_expanded(False), "Spiel closed")
        self.page.click("Spiel")
        self.page.expect(menuOpen=True)
        eventually(lambda: self.assertEqual(
            sorted(name for name, _ in self.named("menuitem")),
            sorted([spiel, hilfe, neu, ende])), "the open menu")
        eventually(lambda: spiel_expanded(True), "Spiel open")


if __name__ == "__main__":
    unittest.main()
