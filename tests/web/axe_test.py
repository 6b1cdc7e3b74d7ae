#!/usr/bin/python3
"""axe-core, the accessibility checker (tests/web/axe/, kept in the tree), run
inside the page: no violation of impact serious or critical in the splash
view, during a game, with the menu open, with the help box open, after a win
and once the game has ended."""
import os
import pathlib
import unittest

from selenium.webdriver.common.keys import Keys

from game_page import PageTestCase

AXE = pathlib.Path(os.environ.get(
    "TESSIMO_AXE", pathlib.Path(__file__).resolve().parent / "axe/axe.min.js"))

RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then(
  r => done(r.violations.map(v => ({id: v.id, impact: v.impact, help: v.help,
                                   nodes: v.nodes.map(n => n.target.join(' '))}))),
  e => done([{id: 'axe failed', impact: 'critical', help: String(e), nodes: []}]));
"""


class Axe(PageTestCase):
    @classmethod
    def setUpClass(cls):
        if not AXE.is_file():
            raise AssertionError(f"{AXE} is missing (tests/web/axe/README.md)")
        cls.axe = AXE.read_text(encoding="utf-8")
        super().setUpClass()
        cls.browser.driver.set_script_timeout(60)

    def assert_no_serious_violation(self, what):
        if not self.browser.js("return typeof axe !== 'undefined'"):
            self.browser.js(self.axe + "\nreturn true;")
        found = [v for v in self.browser.js_async(RUN) if v["impact"] in ("serious", "critical")]
        self.assertEqual(found, [], what)

    def test_no_serious_violation_anywhere_in_a_game(self):
        self.assert_no_serious_violation("the splash view")
        self.page.new_game()
        self.page.enter("12")
        self.page.expect(neu=True)
        self.assert_no_serious_violation("during a game")
        self.page.tile(3)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.expect(counter="2" if self.hidden != "123" else "1")
        self.assert_no_serious_violation("after a judged guess")
        self.page.alt("s")
        self.page.expect(menuOpen=True)
        self.assert_no_serious_violation("with the menu open")
        self.page.keys(Keys.ESCAPE)
        self.page.expect(menuOpen=False)
        self.page.alt("h")
        self.page.expect(boxOpen=True)
        self.assert_no_serious_violation("with the help box open")
        self.page.keys(Keys.ENTER)
        self.page.expect(boxOpen=False)
        self.page.enter(self.hidden)
        self.page.expect(ok=True)
        self.page.ok()
        self.page.expect(pictures=[1])
        self.assert_no_serious_violation("after the game")
        self.page.alt("s")
        self.page.keys("b")
        self.page.expect(ended=True)
        self.assert_no_serious_violation("once ended")


if __name__ == "__main__":
    unittest.main()
