#!/usr/bin/python3
"""What the page keeps to itself, and what it carries: the hidden number is
nowhere in the document or in Chromium's accessibility tree while a game is
in play (only the loss notice shows it); the page makes no request but for
itself, from file:// and from a web server; it stores nothing, and a reload
starts in the splash view; its icon is inside it, the font's licence beside it.
The accessibility tree, the cookie jar and the storage used are read in
Chromium (its DevTools); the rest in every engine that runs this."""
import base64
import http.server
import pathlib
import threading
import unittest

from browser import Browser
from game_page import PAGE, GamePage, said

# Every text of the page and of its elements' attributes, one by one.
TEXTS = """
const out = [document.title];
const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
for (let n = walk.currentNode; n; n = walk.nextNode()) {
  if (n.nodeType === Node.TEXT_NODE) { if (n.parentElement.tagName !== 'SCRIPT') out.push(n.data); continue; }
  for (const a of n.attributes) if (a.name !== 'style') out.push(a.value);
}
return out;
"""


class HiddenNumber(unittest.TestCase):
    def setUp(self):
        self.browser = Browser().__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)  # also if the rest fails
        self.page = GamePage(self.browser)
        self.page.load()
        if self.browser.chromium:
            self.browser.cdp("Accessibility.enable")

    def ax_texts(self):
        """The texts of the accessibility tree (Chromium's; none elsewhere)."""
        if not self.browser.chromium:
            return []
        out = []
        for node in self.browser.cdp("Accessibility.getFullAXTree")["nodes"]:
            for field in ("name", "value", "description"):
                if field in node and isinstance(node[field].get("value"), str):
                    out.append(node[field]["value"])
        return out

    def assert_nowhere(self, hidden, when):
        dom = self.browser.js(TEXTS)
        self.assertFalse([t for t in dom if hidden in t], f"the document {when}")
        self.assertFalse([t for t in self.ax_texts() if hidden in t], f"the accessibility tree {when}")
        for n in (12, 13, 19):
            self.assertIsNone(self.browser.js(f"return document.getElementById('Label{n}')"), when)

    def test_the_hidden_number_shows_only_in_the_loss_notice(self):
        hidden = self.page.learn_hidden_number()
        if self.page.message() == said("over"):
            # The check can see it: after a loss it stands in the notice.
            self.assertIn(hidden, self.browser.js(TEXTS))
            if self.browser.chromium:
                self.assertIn(hidden, self.ax_texts())
        self.page.new_game()  # the same number again, the clock being held
        self.assert_nowhere(hidden, "after a new game")
        attempt = 1
        for guess in ("000", "999", "500"):
            if guess == hidden:
                continue
            self.page.enter(guess[:2])
            self.page.expect(neu=True)
            self.assert_nowhere(hidden, "during an entry")
            self.page.tile(int(guess[2]))
            self.page.expect(ok=True)
            self.page.ok()
            attempt += 1
            self.page.expect(counter=str(attempt))
            self.assert_nowhere(hidden, f"after guessing {guess}")
        self.page.click("Hilfe")
        self.page.expect(boxOpen=True)
        self.assert_nowhere(hidden, "with the help box open")


class CountingServer(http.server.ThreadingHTTPServer):
    def __init__(self):
        super().__init__(("127.0.0.1", 0), Handler)
        self.paths = []


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.server.paths.append(self.path)
        if self.path != "/tessimo.html":
            self.send_error(404)
            return
        body = PAGE.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class NetworkAndStorage(unittest.TestCase):
    def setUp(self):
        self.browser = Browser(log_network=True).__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)

    def play_a_little(self, page):
        page.load()
        page.new_game()
        page.enter("123")
        page.expect(ok=True)
        page.ok()
        page.expect(ok=False)
        page.click("Hilfe")
        page.expect(boxOpen=True)
        page.keys("\ue007")  # Return closes the box
        page.expect(boxOpen=False)

    def test_from_disk_the_page_asks_for_nothing_but_itself(self):
        page = GamePage(self.browser)
        self.browser.requests()
        self.play_a_little(page)
        requests = self.browser.requests()
        if self.browser.chromium:  # Firefox tells of no file:// request
            self.assertIn(PAGE.as_uri(), requests)
        others = [u for u in requests if u != PAGE.as_uri() and not u.startswith("data:")]
        self.assertEqual(others, [])

    def test_the_icon_is_inside_and_the_font_licence_beside_the_page(self):
        page = GamePage(self.browser)
        page.load()
        icon = self.browser.js("return document.querySelector('link[rel=icon]').href")
        licence = PAGE.parent / "OFL.txt"
        ico = pathlib.Path(__file__).resolve().parents[2] / "assets/icon/tessimo.ico"
        self.assertEqual(icon, "data:image/x-icon;base64," + base64.b64encode(ico.read_bytes()).decode())
        self.assertIn("SIL OPEN FONT LICENSE", licence.read_text(encoding="utf-8").upper())

    def test_from_a_web_server_one_request_and_nothing_stored(self):
        server = CountingServer()
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            address = f"http://127.0.0.1:{server.server_address[1]}/tessimo.html"
            page = GamePage(self.browser, address)
            self.play_a_little(page)
            stored = self.browser.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                Promise.all([indexedDB.databases(), caches.keys()]).then(([dbs, caches]) => done({
                  cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
                  databases: dbs.length, caches: caches.length}));""")
            self.assertEqual(stored, {"cookie": "", "local": 0, "session": 0, "databases": 0, "caches": 0})
            if self.browser.chromium:
                self.assertEqual(self.browser.cdp("Network.getAllCookies")["cookies"], [])
                usage = self.browser.cdp("Storage.getUsageAndQuota", {"origin": address.rsplit("/", 1)[0]})
                self.assertEqual(usage["usage"], 0)
            # A reload begins again in the splash view.
            page.load()
            page.expect(pictures=[1], message="", tiles=[False] * 10)
            self.assertEqual(server.paths, ["/tessimo.html", "/tessimo.html"])
        finally:
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    unittest.main()
