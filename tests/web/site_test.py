#!/usr/bin/python3
"""The site served by a static host under a sub-path: installable by
Chromium's own check (its manifest and icons), the service worker in control
after a reload, playing with the server stopped; a first visit downloads each
file once, less than 110 KB as the server counts it, and a repeat visit
nothing but the worker's check for a new version; the licences and the large
icons are kept once used; nothing stored but the worker's cache; the splash
view drawn in advance exactly as the game draws it; and the licence notice
with its links."""
import base64
import collections
import fnmatch
import html.parser
import io
import json
import os
import pathlib
import shutil
import tempfile
import unittest
import urllib.parse

from PIL import Image, ImageChops

from browser import ENGINE, Browser, needs_devtools
from game_page import BUSY, GAME_IN, PAGE, GamePage
from static_server import StaticServer, described

SITE = pathlib.Path(os.environ.get("TESSIMO_SITE", "build/web/site")).resolve()
SOURCE_URL = os.environ.get("TESSIMO_SOURCE_URL", "https://www.tessimo.example.org/quelltext/")
SUB_PATH = "/spiele/tessimo/"
# What a visit never shows: the site's worker keeps these once they are asked for.
LATER = ("licences.html", "web-192.*.png", "web-512.*.png", "web-maskable-512.*.png")
FIRST_VISIT_BYTES = 110_000

# Every Content-Security-Policy violation of the page, from its first script on.
WATCH = """window.violations = [];
document.addEventListener('securitypolicyviolation',
  e => window.violations.push(e.violatedDirective + ' ' + e.blockedURI));"""

ASYNC = """const done = arguments[arguments.length - 1];
Promise.resolve().then(() => %s).then(done, e => done('error: ' + e));"""

STORED = """Promise.all([indexedDB.databases(), caches.keys()]).then(([dbs, names]) => ({
  cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
  databases: dbs.length, caches: names}))"""

# The element tree under Form1 without inline styles, the busy mark and empty
# texts: what the page drew in advance is held to what the game builds.
TREE = """
const tree = e => e.nodeType === Node.TEXT_NODE ? e.data : [e.tagName,
  [...e.attributes].filter(a => a.name !== 'style' && a.name !== 'aria-busy')
    .map(a => a.name + '=' + a.value).sort(),
  [...e.childNodes].filter(c => c.nodeType !== Node.TEXT_NODE || c.data !== '').map(tree)];
"""


def later(name):
    return any(fnmatch.fnmatch(name, pattern) for pattern in LATER)


def needed(name):
    """A file of the site that the game needs, not the worker itself."""
    return name != "sw.js" and not later(name)


def every_portrait(page):
    """A new game whose entries show each of the ten portraits, each of them
    loaded before "Neu" hides it again."""
    page.new_game()
    for entry in ("123", "456", "789", "0"):
        page.enter(entry)
        page.b.wait_for("return %s.every(d => performance.getEntriesByType('resource')"
                        ".some(e => e.name.includes('/portrait-' + d + '.')))" % json.dumps(list(entry)),
                        f"the portraits of {entry}")
        page.neu()
        page.expect(neu=False)


def play(page):
    """A short game and every dialogue: menu, guesses, help box."""
    page.new_game()
    for guess in ("123", "456"):
        page.enter(guess)
        page.ok()
    page.enter("7")
    page.expect(neu=True)
    page.neu()
    page.expect(neu=False)
    page.click("Hilfe")
    page.expect(boxOpen=True)
    page.keys("\ue007")  # Return closes the box


class Site(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="tessimo-site-")) / "site"
        shutil.copytree(SITE, self.folder)
        self.server = StaticServer(self.folder, SUB_PATH)
        self.browser = Browser().__enter__()
        if ENGINE != "webkit":
            self.browser.on_new_document(WATCH)
        self.page = GamePage(self.browser, self.server.address)

    def tearDown(self):
        self.browser.__exit__(None, None, None)
        self.server.stop()
        shutil.rmtree(self.folder.parent, ignore_errors=True)

    def run_js(self, promise):
        return self.browser.driver.execute_async_script(ASYNC % promise)

    def wait_js(self, promise, what):
        return self.browser.wait_for(lambda: self.run_js(promise), what)

    def controlled(self):
        self.page.load()
        self.browser.wait_for("return navigator.serviceWorker.controller !== null",
                              "the service worker to take control")

    @needs_devtools
    def test_chromium_finds_it_installable_by_its_manifest(self):
        self.page.load()
        self.assertEqual(self.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        answer = self.browser.cdp("Page.getAppManifest")
        self.assertEqual(answer["errors"], [])
        self.assertEqual(answer["url"], self.server.address + "manifest.webmanifest")
        manifest = __import__("json").loads(answer["data"])
        for key, value in {"name": "Tessimo", "short_name": "Tessimo", "lang": "de",
                           "start_url": "./", "scope": "./", "display": "standalone",
                           "description": "Finde die versteckte dreistellige Zahl in zehn Versuchen",
                           "theme_color": "#efefef", "background_color": "#808080"}.items():
            self.assertEqual(manifest[key], value, key)
        # The splash colour is the page's own background.
        self.assertEqual(self.browser.js("return getComputedStyle(document.body).backgroundColor"),
                         "rgb(128, 128, 128)")
        icons = {(i["sizes"], i["purpose"]): i["src"] for i in manifest["icons"]}
        self.assertEqual(set(icons), {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")})
        for (sizes, purpose), src in icons.items():
            with Image.open(self.folder / src) as icon:
                self.assertEqual("%dx%d" % icon.size, sizes, src)
                self.assertEqual(icon.format, "PNG")
                if purpose == "maskable":  # it fills its square: no mask shows a clear corner
                    self.assertEqual(icon.convert("RGBA").getpixel((0, 0))[3], 255)
        meta = self.browser.js("""const m = n => document.querySelector(`meta[name=${n}]`).content;
            return [m('description'), m('theme-color')];""")
        self.assertEqual(meta, [manifest["description"], manifest["theme_color"]])

    def test_after_one_visit_it_plays_with_the_server_stopped(self):
        self.controlled()
        self.page.load()  # a reload, under the worker
        self.assertTrue(self.browser.js("return navigator.serviceWorker.controller !== null"))
        self.server.stop()
        self.page.load()
        play(self.page)
        s = self.page.expect(boxOpen=False)
        self.assertEqual(s["labels"]["1"], "Versuch :")
        self.assertEqual(s["labels"]["2"], "3")
        self.assertFalse(s["boxOpen"])
        every_portrait(self.page)
        # Every file the game may still ask for is at hand.
        files = sorted(f.name for f in self.folder.iterdir() if needed(f.name))
        answers = self.run_js("Promise.all(%r.map(f => fetch(f).then(r => r.ok, () => false)))" % files)
        self.assertEqual(dict(zip(files, answers)), {f: True for f in files})
        if ENGINE != "webkit":
            self.assertEqual(self.browser.js("return window.violations"), [])

    def test_a_host_that_does_not_answer_holds_no_start_up(self):
        """A start asks the host for its version first; a host that takes
        the question and does not answer it (a lost network) is given up on:
        the game starts and plays while the question is still held."""
        self.controlled()
        self.server.hold("*/sw.js", 120)
        n = len(self.server.log)
        self.page.load()
        play(self.page)
        self.page.expect(boxOpen=False, labels={"1": "Versuch :", "2": "3"})
        self.assertNotIn(SUB_PATH + "sw.js", [a.path for a in self.server.log[n:]])
        self.server.release("*/sw.js")

    def test_a_first_visit_downloads_each_file_once_and_a_repeat_visit_nothing(self):
        self.controlled()  # the page and, once its worker is in, every file the game needs
        every_portrait(self.page)
        first = list(self.server.log)
        sent = sum(a.size for a in first)
        print(f"\na first visit: {len(first)} answers, {sent} bytes ({sent / 1000:.1f} KB)")
        self.assertLessEqual(sent, FIRST_VISIT_BYTES, first)
        names = [a.path[len(SUB_PATH):] for a in first]
        self.assertEqual({n for n in names if later(n)} - {n for n in names if n.startswith("web-192.")}, set())
        # WebKitGTK under automation keeps no HTTP cache that its worker
        # shares (a page's probe may still be answered from the page's own
        # memory): there the worker fetches the page's first files again.
        twice = 2 if ENGINE == "webkit" else 1
        bodies = collections.Counter(a.path for a in first if a.status == 200)
        self.assertEqual({p: k for p, k in bodies.items() if k > twice}, {})
        for visit in range(2):
            n = len(self.server.log)
            self.page.load()
            every_portrait(self.page)
            self.assertEqual({a.path for a in self.server.log[n:]} - {SUB_PATH + "sw.js"}, set(), visit)

    def test_the_licences_and_large_icons_are_kept_once_used(self):
        self.controlled()
        manifest = json.loads((self.folder / "manifest.webmanifest").read_text(encoding="utf-8"))
        icons = [i["src"] for i in manifest["icons"]]
        self.assertEqual([i for i in icons if not later(i)], [])
        n = len(self.server.log)
        self.browser.open(self.server.address + "licences.html")
        self.browser.wait_for("return document.querySelector('h1') !== null", "the licences")
        self.browser.open(self.server.address)
        self.browser.wait_for(GAME_IN, "the game")
        self.assertTrue(all(self.run_js("Promise.all(%r.map(f => fetch(f).then(r => r.ok)))" % icons)))
        self.assertLessEqual(collections.Counter(a.path[len(SUB_PATH):] for a in self.server.log[n:]),
                             collections.Counter(["licences.html", *icons, "sw.js"]),
                             described(self.server.log[n:], SUB_PATH))
        self.server.stop()
        self.assertTrue(all(self.run_js("Promise.all(%r.map(f => fetch(f).then(r => r.ok)))" % icons)))
        self.browser.open(self.server.address + "licences.html")
        self.browser.wait_for("return document.querySelector('h1') !== null", "the licences, offline")

    def test_it_stores_nothing_but_the_workers_cache(self):
        self.controlled()
        play(self.page)
        stored = self.run_js(STORED)
        self.assertEqual({k: v for k, v in stored.items() if k != "caches"},
                         {"cookie": "", "local": 0, "session": 0, "databases": 0})
        self.assertEqual(len(stored["caches"]), 1)
        if ENGINE == "chromium":
            self.assertEqual(self.browser.cdp("Network.getAllCookies")["cookies"], [])

    @needs_devtools
    def test_the_splash_view_drawn_in_advance_looks_as_the_game_draws_it(self):
        shots = []
        for blocked in (["*.wasm"], []):
            self.browser.cdp("Network.enable")
            self.browser.cdp("Network.setBlockedURLs", {"urls": blocked})
            self.browser.open(self.server.address + "index.html?" + str(len(shots)))
            if blocked:
                self.browser.wait_for("return performance.getEntriesByName('first-contentful-paint').length",
                                      "the first paint")
                self.assertTrue(self.browser.js(BUSY))
            else:
                self.browser.wait_for(GAME_IN, "the game")
            # The font and the splash view's two pictures (its portrait, the tiles), painted.
            self.browser.wait_for("return document.fonts.status === 'loaded' && performance"
                                  ".getEntriesByType('resource').filter(e => e.name.endsWith('.webp')).length >= 2",
                                  "the font and pictures")
            self.run_js("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
            rect = self.page.rect("Form1")
            png = self.browser.cdp("Page.captureScreenshot", {"format": "png", "clip": {
                "x": rect["x"], "y": rect["y"], "width": rect["width"], "height": rect["height"],
                "scale": 1}})
            shots.append(Image.open(io.BytesIO(base64.b64decode(png["data"]))).convert("RGB"))
        self.assertEqual(shots[0].size, shots[1].size)
        # The same to one level in each colour: on a busy machine Chromium at
        # times decodes a picture a level lighter or darker in places.
        difference = ImageChops.difference(shots[0], shots[1])
        self.assertLessEqual(max(high for low, high in difference.getextrema()), 1, difference.getbbox())


class Splash(unittest.TestCase):
    def test_the_splash_view_in_the_file_is_the_window_the_game_builds(self):
        with Browser() as b:
            page = GamePage(b, PAGE.as_uri())
            page.load()
            drawn, built = b.js(TREE + """
                return [tree(new DOMParser().parseFromString(arguments[0], 'text/html')
                             .getElementById('Form1')),
                        tree(document.getElementById('Form1'))];""", PAGE.read_text(encoding="utf-8"))
            self.assertEqual(drawn, built)


class Headings(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.headings, self.text, self._in = [], [], None

    def handle_starttag(self, tag, attrs):
        self._in = tag

    def handle_endtag(self, tag):
        self._in = None

    def handle_data(self, data):
        if self._in in ("h1", "h2", "title"):
            self.headings.append(data)
        self.text.append(data)


class LicenceNotice(unittest.TestCase):
    def test_the_help_box_says_gpl_and_links_to_the_source_and_the_licences(self):
        with tempfile.TemporaryDirectory() as tmp:
            site = pathlib.Path(tmp) / "site"
            shutil.copytree(SITE, site)
            with StaticServer(site, SUB_PATH) as server:
                for address, folder in ((PAGE.as_uri(), PAGE.parent), (server.address, site)):
                    with self.subTest(address=address), Browser() as b:
                        page = GamePage(b, address)
                        page.load()
                        page.click("Hilfe")
                        page.expect(boxOpen=True)
                        notice = b.js("""const n = document.querySelector('#MsgBox #MsgBoxNotice');
                            return {text: n.textContent, visible: n.getClientRects().length > 0,
                                    links: [...n.querySelectorAll('a')].map(a => [a.textContent, a.href])};""")
                        self.assertTrue(notice["visible"])
                        self.assertEqual(notice["text"].split(), ["©", "2026", "Team", "Tessimo.",
                                         "GPL-3.0-or-later,", "ohne", "Gewähr:", "Quelltext", "Lizenzen"])
                        links = dict(notice["links"])
                        self.assertEqual(set(links), {"Quelltext", "Lizenzen"})
                        self.assertEqual(links["Quelltext"], SOURCE_URL)
                        self.assertEqual(links["Lizenzen"], urllib.parse.urljoin(address, "licences.html"))
                        self.check_licences(folder / "licences.html")

    def check_licences(self, path):
        parser = Headings()
        parser.feed(path.read_text(encoding="utf-8"))
        text = "".join(parser.text)
        self.assertIn("Tessimo – Lizenzen", parser.headings)
        for words in ("GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007",  # the game
                      "SIL OPEN FONT LICENSE Version 1.1",                      # the font
                      "The Emscripten Authors", "Permission is hereby granted",  # the runtime
                      "Rich Felker",                                             # musl
                      "Apache License", "Version 2.0, January 2004", "LLVM Exceptions"):
            self.assertIn(words, text, path)


if __name__ == "__main__":
    unittest.main()
