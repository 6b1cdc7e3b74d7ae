"""What the page looks like, checked alike in every test that looks at it:
the controls at the layout table's places times the scale, the legend's
numerals under their tiles, portraits and tiles scaled by nearest neighbour,
all read from the document and from screenshots."""
import pathlib

import pixels
from game_page import eventually

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

RECT = """
const client = document.getElementById('Form1Client').getBoundingClientRect();
const out = {};
for (const e of document.querySelectorAll('#Form1Client [id]')) {
  if (e.hidden || getComputedStyle(e).display === 'none') continue;
  const r = e.getBoundingClientRect();
  out[e.id] = [r.x - client.x, r.y - client.y, r.width, r.height];
}
const bar = document.getElementById('MenuBar').getBoundingClientRect();
out.client = [client.x, client.y - bar.bottom, client.width, client.height];
return out;
"""


def expected_rects(f):
    """Where each control must stand at scale 1, by element id, from the tables."""
    want = {}
    for n, label in f["labels"].items():
        want[f"Label{n}"] = label["rect"]
    for n, p in f["pictures"].items():
        want[f"Picture{n}"] = p["rect"]
    for k, t in f["tiles"].items():
        want[f"Image{k}"] = t["rect"]
    for n, r in f["commands"].items():
        want[f"Command{n}"] = r
    for n, (x1, y1, x2, y2) in f["lines"].items():
        want[f"Line{n}"] = [min(x1, x2), min(y1, y2), abs(x2 - x1) + 1, abs(y2 - y1) + 1]
    return want


def legend_misses(shot, page, tiles, dpr):
    """For each tile 1..10, how far (in CSS px) the middle of the ink under it
    in the legend stands from the tile's middle, or None where there is no
    ink. `tiles` are the tiles' rectangles at scale 1."""
    legend = page.rect("Label6")
    s = page.scale()
    x0 = page.rect("Form1Client")["x"]
    band = shot.crop(pixels.box(legend, dpr))
    ink = pixels.dark_columns(band)
    left = pixels.box(legend, dpr)[0]
    out = []
    for x, _, w, _ in tiles:
        middle = x0 + (x + w / 2) * s  # CSS px in the viewport
        near = [c for c in ink if abs((left + c + 0.5) / dpr - middle) <= 16 * s]
        out.append(None if not near else ((left + min(near) + left + max(near) + 1) / 2 / dpr - middle))
    return out


# Where an element's background picture stands in it (CSS px) and its size (its pixels).
BACKGROUND = """
const [id, done] = arguments, style = getComputedStyle(document.getElementById(id));
const picture = new Image();
picture.src = style.backgroundImage.match(/url\\("?(.*?)"?\\)/)[1];
picture.decode().then(() => done([parseFloat(style.backgroundPositionX), parseFloat(style.backgroundPositionY),
                                  picture.naturalWidth, picture.naturalHeight]));
"""


def check_pictures(test, shot, page, dpr):
    """Checks the shown portraits and tiles against their bitmaps scaled by
    nearest neighbour, from a screenshot."""
    s = page.scale()
    shown = page.state()
    boxes = [(f"Picture{n}", 2, ASSETS / f"portraits/portrait-{test.facts['pictures'][str(n)]['digit']}.bmp")
             for n in shown["pictures"] if test.facts["pictures"][str(n)]["digit"] is not None]
    tiles = [(f"Image{k}", 0, ASSETS / f"tiles/tile-{test.facts['tiles'][str(k)]['digit']}.bmp")
             for k in (1, 4, 10)]
    for id_, inset, bitmap in boxes + tiles:
        r = page.rect(id_)
        origin = ((r["x"] + inset * s) * dpr, (r["y"] + inset * s) * dpr)
        # The picture the bitmap is drawn from: the tiles are one picture of them all.
        x, y, width, height = page.b.js_async(BACKGROUND, id_)
        sheet = ((r["x"] + x * s) * dpr, (r["y"] + y * s) * dpr, width, height)
        colours, exact = pixels.nearest_neighbour_misses(shot, pixels.load(bitmap), origin, s * dpr, sheet)
        test.assertEqual(colours[:5], [], f"{id_}: colours that no pixel of {bitmap.name} has")
        test.assertGreater(exact, 0.8, f"{id_}: pixels not where nearest neighbour puts them")


def check_places(test, page, want, what):
    """Every shown control of the table stands at its place times the scale;
    returns the rectangles, by id."""
    def placed():
        rects = page.b.js(RECT)
        s = page.scale()
        client = rects.pop("client")
        test.assertAlmostEqual(client[3], test.facts["client"][3] * s, delta=0.05, msg=what)
        test.assertAlmostEqual(client[1], 0, delta=0.05, msg="right under the menu bar")
        for id_, rect in rects.items():
            if id_ in want:
                for got, w in zip(rect, want[id_]):
                    test.assertAlmostEqual(got, w * s, delta=0.05, msg=f"{id_} {what}: {rect}")
        return rects

    return eventually(placed, f"the controls' places {what}")
