#!/usr/bin/python3
"""Cuts Liberation Sans Regular down to the characters a German interface
uses: printable ASCII, Latin-1 and a little typographic punctuation, with
HarfBuzz's hb-subset. The hinting stays, so that full hinting still gives
whole-pixel advances. "Liberation" is a Reserved Font Name of the SIL Open
Font License, so the cut-down font is renamed "Tessimo Sans" (sfnt_names.py);
its copyright and licence notices stay.
Given a C++ header (the texts table), the font keeps only the characters of
its string literals and the ten digits: all that the game ever writes. Without
hinting (for the browser, which draws it the same without) it is less than
half the size; as .woff2, woff2_compress packs it.

    subset_font.py SOURCE.ttf OUTPUT (.ttf or .woff2) [--texts TEXTS.h] [--unhinted]
                   [--hb-subset PATH] [--woff2-compress PATH]
"""
import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sfnt_names  # noqa: E402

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


def subset(hb_subset, source, output, unicodes, hinted):
    options = [
        "--unicodes=" + ",".join(f"{u:X}" for u in unicodes),
        "--name-IDs=*", "--name-languages=*",  # family name and licence notice stay
        "--notdef-outline",
        "--drop-tables+=FFTM",  # a build timestamp of the original
    ]
    if not hinted:
        options += ["--no-hinting", "--drop-tables+=hdmx,VDMX,LTSH"]  # widths and heights of hinted sizes
    subprocess.run([hb_subset, *options, "--output-file=" + output, source], check=True)


def main(args):
    with open(args.source, "rb") as f:
        if "CFF " in sfnt_names.read_tables(f.read())[1]:
            raise SystemExit("unexpected CFF outlines: the hinting kept is TrueType's")
    unicodes = characters_of(args.texts) if args.texts else UNICODES
    with tempfile.TemporaryDirectory() as work:
        cut = os.path.join(work, "cut.ttf")
        subset(args.hb_subset, args.source, cut, unicodes, not args.unhinted)
        with open(cut, "rb") as f:
            font = sfnt_names.renamed(f.read(), NAMES, DROPPED)
        if not args.output.endswith(".woff2"):
            with open(args.output, "wb") as f:
                f.write(font)
            return
        named = os.path.join(work, "TessimoSans.ttf")
        with open(named, "wb") as f:
            f.write(font)
        # It writes the .woff2 beside its input, and says how much it saved.
        packed = subprocess.run([args.woff2_compress, named], capture_output=True, text=True)
        if packed.returncode != 0:
            raise SystemExit(f"woff2_compress failed: {packed.stdout}{packed.stderr}")
        shutil.move(os.path.join(work, "TessimoSans.woff2"), args.output)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--texts", help="keep only the characters of this header's literals")
    parser.add_argument("--unhinted", action="store_true", help="drop the hinting")
    parser.add_argument("--hb-subset", default="hb-subset", help="HarfBuzz's subsetter (libharfbuzz-bin)")
    parser.add_argument("--woff2-compress", default="woff2_compress", help="for .woff2 (Debian's woff2)")
    main(parser.parse_args())
