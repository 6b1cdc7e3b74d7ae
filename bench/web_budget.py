#!/usr/bin/python3
"""The browser page's budget, measured in headless Chromium on this machine:

  - the page's size on disk and gzipped;
  - navigation to first contentful paint, median of N loads, beside a floor:
    a blank page carrying the same built-in font and one line of text in it,
    loaded alternately with the page in the same browser;
  - one click handled (procedure and page update, run synchronously by the
    click), alone and with the style and layout it causes: the median of
    batches, each a new game's nine guesses; beside the floor's click, a
    button that only changes the text of one line.

    bench/web_budget.py build/web [--runs 20]
"""
import argparse
import gzip
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/web"))
from browser import Browser  # noqa: E402
from game_page import GamePage  # noqa: E402

FCP = """return (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime"""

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


def floor_page(font, directory):
    page = pathlib.Path(directory) / "floor.html"
    import base64
    data = base64.b64encode(font.read_bytes()).decode("ascii")
    page.write_text(
        '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Floor</title>'
        '<style>@font-face{font-family:"Tessimo Sans";'
        f'src:url(data:font/woff2;base64,{data}) format("woff2")}}'
        'body{font:13px "Tessimo Sans"}</style></head>'
        '<body><p>Tessimo Version 1.0</p><p id="Line">Meldung :</p>'
        '<button id="Floor" onclick="const l = document.getElementById(\'Line\');'
        ' l.textContent = l.textContent === \'kleiner!!!\' ? \'größer!!!\' : \'kleiner!!!\'">'
        'OK</button></body></html>', encoding="utf-8")
    return page


def first_paint(browser, address):
    browser.open(address)
    return browser.wait_for(FCP, "the first contentful paint")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("build", type=pathlib.Path, help="the web preset's build folder")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--batches", type=int, default=40)
    args = parser.parse_args()
    page = (args.build / "tessimo.html").resolve()
    font = (args.build / "web/TessimoSans.woff2").resolve()
    raw = page.read_bytes()
    print(f"page: {len(raw) / 1024:.1f} KiB on disk, {len(gzip.compress(raw, 9)) / 1024:.1f} KiB gzipped "
          f"({page})")
    with tempfile.TemporaryDirectory() as tmp, Browser() as b:
        floor = floor_page(font, tmp)
        first_paint(b, page.as_uri())  # warm the browser's own start-up out of the first run
        game, blank = [], []
        for _ in range(args.runs):
            game.append(first_paint(b, page.as_uri()))
            blank.append(first_paint(b, floor.as_uri()))
        g, f = statistics.median(game), statistics.median(blank)
        print(f"first contentful paint, median of {args.runs}: page {g:.1f} ms, floor {f:.1f} ms, "
              f"page/floor {g / f:.2f} (page {min(game):.1f}-{max(game):.1f}, "
              f"floor {min(blank):.1f}-{max(blank):.1f})")
        for layout, label in ((False, "a click: procedure and page update"),
                              (True, "a click with the style and layout it causes")):
            GamePage(b, page.as_uri(), frozen=False).load()
            game_click = statistics.median(b.js(CLICKS, args.batches, layout, False)) * 1000
            b.open(floor.as_uri())
            b.wait_for("return document.fonts.status === 'loaded'", "the floor's font")
            floor_click = statistics.median(b.js(CLICKS, args.batches, layout, True)) * 1000
            print(f"{label}: page {game_click:.1f} us, floor {floor_click:.1f} us, "
                  f"page/floor {game_click / floor_click:.1f} "
                  f"(medians over {args.batches} batches of 36 clicks each)")


if __name__ == "__main__":
    main()
