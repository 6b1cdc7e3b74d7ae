"""Reading the page's screenshots (RGB images in device pixels): contrast
ratios as WCAG 2.1 computes them, the ink of text, and whether a bitmap is
shown scaled by nearest neighbour. Where TESSIMO_SCREENSHOTS names a folder,
`keep` puts each screenshot there, for a person to look at."""
import collections
import math
import os
import pathlib

from PIL import Image, ImageChops


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def box(rect, dpr, inset=0.0):
    """The whole device pixels inside a CSS rectangle (a dict with x, y, width,
    height), less `inset` device pixels on every side."""
    left = math.ceil(rect["x"] * dpr + inset)
    top = math.ceil(rect["y"] * dpr + inset)
    right = math.floor((rect["x"] + rect["width"]) * dpr - inset)
    bottom = math.floor((rect["y"] + rect["height"]) * dpr - inset)
    return left, top, right, bottom


def text_contrast(image):
    """The contrast of the text in an image of it: between the most common
    colour, its background, and the colour farthest from that."""
    counts = collections.Counter(image.getdata())
    background = counts.most_common(1)[0][0]
    return max(contrast(background, c) for c in counts), background


def dark_columns(image):
    """The columns that hold ink: a pixel nearer the darkest than the lightest."""
    grey = image.convert("L")
    low, high = grey.getextrema()
    limit = (low + high) / 2
    ink = grey.point(lambda g: 255 if g < limit else 0).reduce((1, grey.height))
    return [x for x, v in enumerate(ink.getdata()) if v]


def soft_share(image, limit=48):
    """Of the pixels that are not background, the share drawn between the ink
    and the background: antialiased edges. Text drawn at its size has edges a
    pixel wide, whatever the size; a small drawing enlarged has wide ones."""
    counts = image.convert("L").histogram()
    levels = [g for g in range(256) if counts[g]]
    background, ink = levels[-1], levels[0]
    soft = sum(counts[g] for g in range(256) if ink + limit < g < background - limit)
    drawn = sum(counts[g] for g in range(256) if g < background - limit)
    if not drawn:
        raise AssertionError("no text in the picture")
    return soft / drawn


def nearest_neighbour_misses(shot, bitmap, origin, step, sheet=None):
    """Compares what `shot` shows of `bitmap`, drawn with its top-left corner
    at device pixel `origin` (x, y, fractions allowed) and `step` device
    pixels a bitmap pixel, with the bitmap scaled by nearest neighbour.
    Returns (colours, exact): the colours shown that the bitmap has nowhere
    (smoothing makes new ones), and the share of pixels that are exactly the
    bitmap pixel their middle falls on, with the corner moved by up to a
    device pixel (engines put drawings on whole pixels), or with the picture
    stretched over the whole device pixels nearest its box (as Firefox draws
    it): the bitmap's own, or, where it is part of a larger picture, `sheet`,
    that picture's corner (device pixels) and size (its pixels). The two
    outermost device pixels, where the drawing's edge may blend with the
    frame, are left out."""
    width, height = bitmap.size
    x0, y0 = origin
    region = (math.ceil(x0) + 2, math.ceil(y0) + 2,
              math.floor(x0 + width * step) - 2, math.floor(y0 + height * step) - 2)
    shown = shot.crop(region)
    source = bitmap.convert("RGB")
    palette = {c for _, c in source.getcolors(width * height)}
    colours = sorted({c for _, c in shown.getcolors(shown.width * shown.height)} - palette)
    # Each candidate: the drawing's corner and its device pixels per bitmap pixel, across and down.
    shifts = (-1, -0.5, 0, 0.5, 1)
    candidates = [(x0 + dx, y0 + dy, step, step) for dx in shifts for dy in shifts]
    sx, sy, sheet_width, sheet_height = sheet or (x0, y0, width, height)
    left, top = round(sx), round(sy)
    across = (round(sx + sheet_width * step) - left) / sheet_width
    down = (round(sy + sheet_height * step) - top) / sheet_height
    candidates.append((left + (x0 - sx) / step * across, top + (y0 - sy) / step * down, across, down))
    best = 0.0
    for left, top, across, down in candidates:
        # Shown pixel u takes bitmap pixel floor((u + 0.5 - left) / across).
        expected = source.transform(shown.size, Image.AFFINE, (
            1 / across, 0, (region[0] - left) / across, 0, 1 / down, (region[1] - top) / down),
            resample=Image.NEAREST)
        r, g, b = ImageChops.difference(shown, expected).split()
        same = ImageChops.lighter(r, ImageChops.lighter(g, b)).histogram()[0]
        best = max(best, same / (shown.width * shown.height))
    return colours, best


def keep(image, name):
    """Saves the screenshot as NAME.png in TESSIMO_SCREENSHOTS, if set."""
    folder = os.environ.get("TESSIMO_SCREENSHOTS")
    if folder:
        path = pathlib.Path(folder)
        path.mkdir(parents=True, exist_ok=True)
        image.save(path / f"{name}.png")
    return image


def load(path):
    with Image.open(path) as image:
        return image.convert("RGB")
