#!/usr/bin/python3
"""Cuts Liberation Sans Regular down to the characters a German interface
uses: printable ASCII, Latin-1 and a little typographic punctuation. The
hinting stays, so that full hinting still gives whole-pixel advances.
"Liberation" is a Reserved Font Name of the SIL Open Font License, so the
cut-down font is renamed "Tessimo Sans"; its copyright and licence notices stay.
Given a C++ header (the texts table), the font keeps only the characters of
its string literals and the ten digits: all that the game ever writes. Without
hinting (for the browser, which draws it the same without) it is less than
half the size.

    subset_font.py SOURCE.ttf OUTPUT (.ttf or .woff2) [--texts TEXTS.h] [--unhinted]
"""
import argparse
import re

from fontTools import subset

# Printable ASCII, Latin-1 Supplement, and dashes, quotes, ellipsis, euro.
UNICODES = (
    list(range(0x20, 0x7F))
    + list(range(0xA0, 0x100))
    + [0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2026, 0x20AC]
)


FAMILY = "Tessimo Sans"
NAMES = {
    1: FAMILY,
    2: "Regular",
    3: "TessimoSans-Regular",
    4: FAMILY + " Regular",
    6: "TessimoSans-Regular",
    10: "A subset of Liberation Sans Regular, renamed as the SIL Open Font License asks",
}
DROPPED = {16, 17, 18, 21, 22}  # typographic family names of the original


def characters_of(header):
    """The characters of every string literal in a C++ header, and the digits."""
    with open(header, encoding="utf-8") as f:
        literals = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    text = re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), "".join(literals))
    return sorted({ord(c) for c in text + "0123456789" if c.isprintable()})


def rename(font):
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in DROPPED]
    for name_id, text in NAMES.items():
        table.removeNames(nameID=name_id)
        table.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode BMP, English
        table.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English


def main(source, output, header=None, hinted=True):
    options = subset.Options()
    options.hinting = hinted
    if not hinted:
        options.drop_tables += ["hdmx", "VDMX", "LTSH"]  # widths and heights of hinted sizes
    options.name_IDs = ["*"]  # family name and the licence notice stay
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a build timestamp of the original
    options.recalc_timestamp = False  # the same bytes on every build
    if output.endswith(".woff2"):
        options.flavor = "woff2"
    font = subset.load_font(source, options)
    if "CFF " in font:
        raise SystemExit("unexpected CFF outlines: the hinting kept is TrueType's")
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters_of(header) if header else UNICODES)
    subsetter.subset(font)
    rename(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--texts", help="keep only the characters of this header's literals")
    parser.add_argument("--unhinted", action="store_true", help="drop the hinting")
    args = parser.parse_args()
    main(args.source, args.output, args.texts, not args.unhinted)
