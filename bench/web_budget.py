#!/usr/bin/python3
"""The browser page's budget, measured in headless Chromium on this machine,
each figure beside a floor run in the same browser, loads interleaved:

  - the floor: a static HTML page showing the page's own splash view as one
    picture (its screenshot, lossless WebP) with the same built-in font, and
    one button in that font where "Spiel" is, which opens a menu; both in the
    viewport that shows the game at its own size (345 x 229);
  - size: the single file gzipped, beside the floor's (the same pixels and
    glyphs), and the site's files;
  - navigation to first contentful paint, median of N loads each, from
    file:// and from http:// (a local static server; the site from there too);
  - the first click accepted: from navigation on, real clicks on "Spiel" as
    fast as the browser takes them, until the menu opens (on the floor, its
    button's menu);
  - one click handled (procedure and page update, run synchronously by the
    click), alone and with the style and layout it causes: the median of
    batches, each a new game's nine guesses; beside a floor of its own, a
    page with one line of text and a button that changes it, in the same font.

    bench/web_budget.py build/web [--runs 20]
"""
import argparse
import base64
import gzip
import io
import json
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import urllib.request

import websocket
from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/web"))
from browser import Browser  # noqa: E402
from game_page import GamePage  # noqa: E402

SERVER = pathlib.Path(__file__).resolve().parents[1] / "tests/web/static_server.py"

# The viewport that shows the game at its own size, 8 px round it.
VIEWPORT = (345, 229)

FCP = "return (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime"

# When the "Spiel" menu first shows, in the page's clock (from navigation on).
# It watches only the attributes that show a menu, so that it costs nothing
# while the browser builds the document (a record for every node would cost
# the larger document more), and it is there only for the clicks.
WATCH_MENU = """new MutationObserver(() => {
  const menu = document.getElementById('SpielMenu');
  const shown = menu && !menu.hidden && (!menu.closest('details') || menu.closest('details').open);
  if (shown && window.menuOpenedAt === undefined) window.menuOpenedAt = performance.now();
}).observe(document, {subtree: true, attributeFilter: ['hidden', 'open']});"""

# The page's clock is coarse (0.1 ms here), so clicks are timed in batches of
# 36: on the page a new game's nine wrong guesses (three tiles and "OK" each),
# on the floor its one button 36 times.
CLICKS = """
const [batches, layout, floor] = arguments, out = [];
const byId = id => document.getElementById(id);
const guess = ['Image1', 'Image2', 'Image3', 'Command1'];
const ids = floor ? Array(36).fill('Floor') : Array(9).fill(guess).flat();
for (let b = 0; b < batches; b++) {
  if (!floor) { byId('Spiel').click(); byId('Neu').click(); }
  const t = performance.now();
  for (const id of ids) {
    byId(id).click();
    if (layout) document.body.getBoundingClientRect();
  }
  out.push((performance.now() - t) / ids.length);
}
return out;
"""


def splash_and_spiel(browser, page):
    """The splash view as a WebP picture, and where "Spiel" stands on it."""
    game = GamePage(browser, page.as_uri(), frozen=False)
    game.load()
    window, spiel = game.rect("Form1"), game.rect("Spiel")
    png = browser.cdp("Page.captureScreenshot", {"format": "png", "clip": {
        "x": window["x"], "y": window["y"], "width": window["width"], "height": window["height"],
        "scale": 1}})
    picture = io.BytesIO()
    Image.open(io.BytesIO(base64.b64decode(png["data"]))).convert("RGB").save(
        picture, "WEBP", lossless=True, quality=100, method=6)
    at = {k: spiel[k] - window[k] for k in ("x", "y")}
    return picture.getvalue(), (int(window["width"]), int(window["height"])), at, spiel


def data(kind, payload):
    return f"data:{kind};base64,{base64.b64encode(payload).decode('ascii')}"


def floor_page(folder, font, picture, size, spiel):
    """The splash view as one picture, its "Spiel" a button in the same font."""
    page = pathlib.Path(folder) / "floor.html"
    page.write_text(
        '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Tessimo Version 1.0</title>'
        '<style>@font-face{font-family:"Tessimo Sans";'
        f'src:url({data("font/woff2", font)}) format("woff2")}}'
        "html,body{margin:0;background:#808080}body{display:flex;justify-content:center;"
        "align-items:center;min-height:100vh}#Window{position:relative}"
        f"#Spiel{{position:absolute;left:{spiel['x']}px;top:{spiel['y']}px;"
        'font:13px "Tessimo Sans";background:#efefef;border:0;padding:0 3px}'
        "#SpielMenu{position:absolute;left:6px;top:20px;background:#fff}</style></head><body>"
        f'<div id="Window"><img alt="" width="{size[0]}" height="{size[1]}" src="{data("image/webp", picture)}">'
        '<button id="Spiel" onclick="document.getElementById(\'SpielMenu\').hidden = false">Spiel</button>'
        '<div id="SpielMenu" hidden>Neu Starten</div></div></body></html>', encoding="utf-8")
    return page


def click_floor(folder, font):
    """For a click's cost: the same font, one line of text and one button that changes it."""
    page = pathlib.Path(folder) / "click-floor.html"
    page.write_text(
        '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Floor</title>'
        '<style>@font-face{font-family:"Tessimo Sans";'
        f'src:url({data("font/woff2", font)}) format("woff2")}}'
        'body{font:13px "Tessimo Sans"}</style></head>'
        '<body><p>Tessimo Version 1.0</p><p id="Line">Meldung :</p>'
        '<button id="Floor" onclick="const l = document.getElementById(\'Line\');'
        ' l.textContent = l.textContent === \'kleiner!!!\' ? \'größer!!!\' : \'kleiner!!!\'">'
        'OK</button></body></html>', encoding="utf-8")
    return page


def first_paint(browser, address):
    browser.open(address)
    return browser.wait_for(FCP, "the first contentful paint")


class DevTools:
    """The browser's own protocol, straight to its page: ChromeDriver would
    wait for each load to end before passing a command on."""

    def __init__(self, browser):
        address = browser.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen(f"http://{address}/json") as answer:
            target = next(t for t in json.load(answer) if t["type"] == "page")
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], suppress_origin=True)
        self.last = 0

    def send(self, method, params=None):
        self.last += 1
        self.socket.send(json.dumps({"id": self.last, "method": method, "params": params or {}}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.last:
                return message.get("result", {})


def first_click(browser, devtools, address, x, y):
    """From navigation on, clicks on (x, y) until the menu opens: its time."""
    browser.open("about:blank")
    devtools.send("Page.navigate", {"url": address})
    for _ in range(20000):
        for kind in ("mousePressed", "mouseReleased"):
            devtools.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                       "button": "left", "clickCount": 1})
        opened = devtools.send("Runtime.evaluate", {"expression": "window.menuOpenedAt",
                                                    "returnByValue": True})
        value = opened.get("result", {}).get("value")
        if value is not None:
            return value
    raise AssertionError(f"{address}: the menu never opened")


def median(values):
    return statistics.median(values)


def spread(values):
    return f"{min(values):.1f}-{max(values):.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("build", type=pathlib.Path, help="the web preset's build folder")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--batches", type=int, default=40)
    args = parser.parse_args()
    page = (args.build / "tessimo.html").resolve()
    site = (args.build / "site").resolve()
    font = (args.build / "web/TessimoSans.woff2").read_bytes()
    with tempfile.TemporaryDirectory() as tmp, Browser() as b:
        b.viewport(*VIEWPORT)
        picture, size, at, spiel = splash_and_spiel(b, page)
        floor = floor_page(tmp, font, picture, size, at)
        shutil.copy(page, tmp)
        shutil.copytree(site, pathlib.Path(tmp) / "site")
        kb = lambda raw: len(gzip.compress(raw, 9)) / 1000  # noqa: E731
        site_files = [f.read_bytes() for f in site.iterdir() if f.name != "licences.html"]
        print(f"size gzipped: page {kb(page.read_bytes()):.1f} KB ({len(page.read_bytes()) / 1000:.1f} KB "
              f"on disk), floor {kb(floor.read_bytes()):.1f} KB (picture {len(picture) / 1000:.1f} KB, "
              f"font {len(font) / 1000:.1f} KB), page/floor {kb(page.read_bytes()) / kb(floor.read_bytes()):.2f}; "
              f"the site's files {sum(kb(f) for f in site_files):.1f} KB")
        # The server in a process of its own, so that this loop never keeps it waiting.
        server = subprocess.Popen([sys.executable, str(SERVER), tmp], stdout=subprocess.PIPE, text=True)
        try:
            address = server.stdout.readline().strip()
            pairs = {"file://": (page.as_uri(), floor.as_uri()),
                     "http://": (address + page.name, address + floor.name),
                     "http:// site": (address + "site/", address + floor.name)}
            x, y = spiel["x"] + spiel["width"] / 2, spiel["y"] + spiel["height"] / 2
            devtools = DevTools(b)
            for what, measure in (("first contentful paint", first_paint),
                                  ("first click accepted",
                                   lambda br, a: first_click(br, devtools, a, x, y))):
                if measure is not first_paint:
                    b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_MENU})
                for scheme, (game_address, floor_address) in pairs.items():
                    measure(b, game_address)  # the browser's own start-up out of the figures
                    measure(b, floor_address)
                    game, blank = [], []
                    for i in range(args.runs):
                        order = [(game, game_address), (blank, floor_address)]
                        for out, to in order if i % 2 == 0 else reversed(order):
                            out.append(measure(b, to))
                    g, f = median(game), median(blank)
                    # First paints come in steps of 4 ms: the means tell finer.
                    mean = statistics.mean(game) / statistics.mean(blank)
                    print(f"{what}, {scheme}, median of {args.runs}: page {g:.1f} ms, floor {f:.1f} ms, "
                          f"page/floor {g / f:.2f} (page {spread(game)}, floor {spread(blank)}; "
                          f"means {mean:.2f})")
        finally:
            server.terminate()
            server.wait()
        for layout, label in ((False, "a click: procedure and page update"),
                              (True, "a click with the style and layout it causes")):
            GamePage(b, page.as_uri(), frozen=False).load()
            game_click = median(b.js(CLICKS, args.batches, layout, False)) * 1000
            b.open(click_floor(tmp, font).as_uri())
            b.wait_for("return document.fonts.status === 'loaded'", "the floor's font")
            floor_click = median(b.js(CLICKS, args.batches, layout, True)) * 1000
            print(f"{label}: page {game_click:.1f} us, floor {floor_click:.1f} us, "
                  f"page/floor {game_click / floor_click:.1f} "
                  f"(medians over {args.batches} batches of 36 clicks each)")


if __name__ == "__main__":
    main()
