#!/usr/bin/python3
"""The page under Content-Security-Policies: its own (a meta element in the
single file and in the site), with no violation while a game is played; a
host's own, sent as a header: a strict one that allows the site's own files
and WebAssembly plays the game with no violation of either policy, one that
forbids script or WebAssembly shows the one sentence that the game needs
them, as do a browser without JavaScript or without WebAssembly. While the
game runs that sentence is never shown and never read out, from the first
frame on."""
import pathlib
import shutil
import tempfile
import unittest

from browser import ENGINE, Browser, needs_devtools, needs_preload
from game_page import BUSY, GAME_IN, PAGE, GamePage
from site_test import SITE, SUB_PATH, WATCH, play
from static_server import REPORTS, StaticServer

NEEDS = "Tessimo braucht JavaScript und WebAssembly."

# What a host may send, and what it refuses: nothing the game needs,
# WebAssembly, or script. Where a browser refuses WebAssembly it shows the
# sentence; WebKitGTK 2.50 refuses it from a page its worker gave, but not
# always from the host, and reports neither: there the game may play.
HOST_POLICIES = {
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'": None,
    "script-src 'self'": "wasm-eval",
    "default-src 'self'": "wasm-eval",
    "script-src 'none'": "script",
}

# A script from elsewhere, which every policy above refuses: the browser's
# report of it comes after any the page caused.
SENTINEL = "http://127.0.0.1:9/sentinel.js"
REFUSED = "document.head.append(Object.assign(document.createElement('script'), {src: arguments[0]}))"

# From before the page's own scripts on: whether a frame ever showed the
# sentence, or the game's window.
SEEN = """window.sentenceSeen = window.windowSeen = false;
(function look() {
  const p = document.getElementById('NeedsScript'), w = document.getElementById('Form1');
  if (p && p.checkVisibility()) window.sentenceSeen = true;
  if (w && w.checkVisibility()) window.windowSeen = true;
  requestAnimationFrame(look);
})();"""


def the_sentence_alone(test, browser):
    browser.wait_for(f"return document.body.innerText.includes({NEEDS!r})", "the sentence")
    test.assertEqual(browser.js("return document.body.innerText.trim()"), NEEDS)
    test.assertFalse(browser.js("const w = document.getElementById('Form1');"
                                "return w !== null && w.getClientRects().length > 0"))


def shows_the_sentence(test, browser, address):
    browser.open(address)
    the_sentence_alone(test, browser)


class Policy(unittest.TestCase):
    """The Content-Security-Policy of the single file and of the site."""

    @needs_preload
    def test_no_violation_while_a_game_is_played(self):
        with tempfile.TemporaryDirectory() as tmp:
            site = pathlib.Path(tmp) / "site"
            shutil.copytree(SITE, site)
            with StaticServer(site, SUB_PATH) as server:
                for address in (PAGE.as_uri(), server.address):
                    with self.subTest(address=address), Browser() as b:
                        b.on_new_document(WATCH)
                        page = GamePage(b, address)
                        page.load()
                        rules = b.js("return document.querySelector("
                                     "'meta[http-equiv=Content-Security-Policy]').content")
                        self.assertIn("default-src 'none'", rules)
                        self.assertIn("'wasm-unsafe-eval'", rules)
                        self.assertNotIn("unsafe-inline", rules)
                        self.assertNotIn("'unsafe-eval'", rules)
                        play(page)
                        page.learn_hidden_number()
                        page.click("Spiel")
                        page.expect(menuOpen=True)
                        page.click("Ende")
                        b.wait_for("return document.getElementById('Ended') !== null", "the end")
                        self.assertEqual(b.js("return window.violations"), [])


class HostPolicy(unittest.TestCase):
    """The site served with a host's own policy, whose violations the browser
    reports to the server, as those of the page's own (sent along as a
    report-only header)."""

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="tessimo-site-")) / "site"
        shutil.copytree(SITE, self.folder)
        self.server = StaticServer(self.folder, SUB_PATH)
        self.browser = None

    def tearDown(self):
        if self.browser:
            self.browser.__exit__(None, None, None)
        self.server.stop()
        shutil.rmtree(self.folder.parent, ignore_errors=True)

    def fresh_browser(self):
        """A browser of its own: the worker keeps each answer with the headers it came with."""
        if self.browser:
            self.browser.__exit__(None, None, None)
        self.browser = Browser().__enter__()
        if ENGINE != "webkit":  # WebKitGTK runs no script before the page's
            self.browser.on_new_document(SEEN)
        return self.browser

    def refusals(self):
        """What the browser reported refusing, as (directive, address), until
        the sentinel, which it reports last and is left out."""
        self.browser.js(REFUSED, SENTINEL)
        sentinel = lambda r: r["blocked-uri"].startswith(SENTINEL.rsplit("/", 1)[0])  # noqa: E731
        self.browser.wait_for(lambda: any(sentinel(r["csp-report"]) for r in self.server.reports),
                              "the sentinel's report")
        reports = [r["csp-report"] for r in self.server.reports]
        return {(r.get("effective-directive") or r["violated-directive"], r["blocked-uri"])
                for r in reports if not sentinel(r)}

    def test_host_policies(self):
        own = (self.folder / "index.html").read_text(encoding="utf-8").split(
            'http-equiv="Content-Security-Policy" content="')[1].split('"')[0]
        for policy, refused in HOST_POLICIES.items():
            b = self.fresh_browser()
            self.server.reports.clear()
            self.server.headers.update({
                "Content-Security-Policy": f"{policy}; report-uri {REPORTS}",
                "Content-Security-Policy-Report-Only": f"{own}; report-uri {REPORTS}"})
            for load in ("from the host", "once more, from the worker if there is one"):
                with self.subTest(policy=policy, load=load):
                    b.open(self.server.address)
                    b.wait_for(f"return document.body.innerText.includes({NEEDS!r}) || "
                               "!document.getElementById('Form1').hasAttribute('aria-busy')",
                               "the sentence or the game")
                    refusals = self.refusals()
                    reported = [r for r in refusals if r[0].startswith("script-src") and
                                r[1].startswith(refused if refused != "script" else self.server.address)]
                    if refused is None or (refused == "wasm-eval" and not reported and b.js(GAME_IN)):
                        play(GamePage(b, self.server.address))
                        GamePage(b).expect(boxOpen=False)
                        self.assertEqual(self.refusals(), refusals)
                        if refused is None:
                            self.assertEqual(refusals, set())
                    else:
                        the_sentence_alone(self, b)
                        if ENGINE != "webkit":  # not even for a frame
                            self.assertFalse(b.js("return window.windowSeen"))
                        if refused == "script":
                            self.assertTrue(reported, refusals)

    def test_the_sentence_is_neither_shown_nor_read_while_the_game_runs(self):
        self.fresh_browser()
        if ENGINE == "chromium":
            self.browser.cdp("Accessibility.enable")
        hidden = ("const p = document.getElementById('NeedsScript');"
                  f"return !p.checkVisibility() && !document.body.innerText.includes({NEEDS!r})")
        self.server.hold("*.js", 0.5)  # a script slower than the style sheet
        self.server.hold("*.wasm")  # the drawn window, before the game is in
        self.browser.open(self.server.address)
        self.assertTrue(self.browser.js(BUSY))
        self.assertTrue(self.browser.js(hidden))
        self.server.release("*.wasm")
        self.browser.wait_for(GAME_IN, "the game")
        self.assertTrue(self.browser.js(hidden))
        if ENGINE != "webkit":
            self.assertFalse(self.browser.js("return window.sentenceSeen"))
        if ENGINE == "chromium":
            names = [n["name"]["value"] for n in self.browser.cdp("Accessibility.getFullAXTree")["nodes"]
                     if isinstance(n.get("name", {}).get("value"), str)]
            self.assertEqual([n for n in names if "WebAssembly" in n], [])
            self.assertIn("Spiel", names)


class WithoutWebAssembly(unittest.TestCase):
    """Where the game cannot run, the page says why in one sentence."""

    @needs_preload
    def test_without_webassembly(self):
        with StaticServer(SITE, SUB_PATH) as server, Browser() as b:
            # As in a browser whose WebAssembly is switched off: no such object.
            b.on_new_document("delete globalThis.WebAssembly;")
            for address in (PAGE.as_uri(), server.address):
                with self.subTest(address=address):
                    shows_the_sentence(self, b, address)
                    self.assertTrue(b.js("return typeof WebAssembly === 'undefined'"))

    def test_where_webassembly_may_not_run(self):
        with tempfile.TemporaryDirectory() as tmp:
            site = pathlib.Path(tmp) / "site"
            shutil.copytree(SITE, site)
            single = pathlib.Path(tmp) / PAGE.name
            shutil.copy(PAGE, single)
            for page in (site / "index.html", single):  # a policy without 'wasm-unsafe-eval'
                text = page.read_text(encoding="utf-8")
                self.assertIn(" 'wasm-unsafe-eval'", text)
                page.write_text(text.replace(" 'wasm-unsafe-eval'", ""), encoding="utf-8")
            with StaticServer(site, SUB_PATH) as server, Browser() as b:
                for address in (single.as_uri(), server.address):
                    with self.subTest(address=address):
                        shows_the_sentence(self, b, address)

    @needs_devtools
    def test_without_javascript(self):
        with StaticServer(SITE, SUB_PATH) as server, Browser() as b:
            b.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
            for address in (PAGE.as_uri(), server.address):
                with self.subTest(address=address):
                    shows_the_sentence(self, b, address)


if __name__ == "__main__":
    unittest.main()
