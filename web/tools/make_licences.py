#!/usr/bin/python3
"""Writes the page of licences that the browser edition links to: the full
text of every licence under which a part of the page is given, with that
part's copyright. The game's and the font's come from the source tree; the
runtime's (Emscripten's JavaScript and allocator, pieces of musl and of
LLVM's libc++, libc++abi and compiler-rt) from Debian's Emscripten package.

    make_licences.py PARTS.json GPL.txt OFL.txt EMSCRIPTEN_ROOT OUTPUT.html
"""
import base64
import hashlib
import html
import json
import pathlib
import sys

DEBIAN_COPYRIGHT = pathlib.Path("/usr/share/doc/emscripten/copyright")
APACHE = pathlib.Path("/usr/share/common-licenses/Apache-2.0")

STYLE = ("body{margin:0 auto;max-width:46em;padding:1em;font:15px/1.4 sans-serif;color:#000;"
         "background:#fff}pre{white-space:pre-wrap;font-size:13px;background:#f4f4f4;padding:1em}"
         "h2{font-size:1.1em;margin-top:2em}")


def paragraphs(path):
    """The paragraphs of a Debian copyright file, each as a list of lines."""
    out, current = [], []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip():
            current.append(line)
        elif current:
            out.append(current)
            current = []
    if current:
        out.append(current)
    return out


def field(paragraph, name):
    """A field's first line and its continuation lines, as text."""
    lines = None
    for line in paragraph:
        if lines is None:
            if line.startswith(name + ":"):
                lines = [line[len(name) + 1:].strip()]
        elif line.startswith((" ", "\t")):
            lines.append("" if line.strip() == "." else line[1:])
        else:
            break
    return lines


def reflowed(lines):
    """A licence field's lines (broken at every phrase) as paragraphs."""
    return "\n\n".join(" ".join(p.split()) for p in "\n".join(lines).split("\n\n") if p.strip())


def licence_text(debian, name):
    """The text of a stand-alone License paragraph."""
    for p in debian:
        if p[0] == f"License: {name}" and len(p) > 1:
            return reflowed(field(p, "License")[1:])
    raise SystemExit(f"{DEBIAN_COPYRIGHT}: no text for the licence {name}")


def files_paragraph(debian, pattern):
    for p in debian:
        files = field(p, "Files")
        if files and pattern in " ".join(files).split():
            return p
    raise SystemExit(f"{DEBIAN_COPYRIGHT}: no paragraph for {pattern}")


def copyright_of(paragraph):
    return "\n".join(line.strip() for line in field(paragraph, "Copyright") if line.strip())


def main(parts, gpl, ofl, emscripten, output):
    texts = json.loads(pathlib.Path(parts).read_text(encoding="utf-8"))["texts"]
    debian = paragraphs(DEBIAN_COPYRIGHT)
    emscripten = pathlib.Path(emscripten)
    llvm = files_paragraph(debian, "system/lib/libcxx/*")
    exception = reflowed(field(llvm, "License")[1:])
    sections = [
        (texts["licenceOfGame"], pathlib.Path(gpl).read_text(encoding="utf-8")),
        (texts["licenceOfFont"], pathlib.Path(ofl).read_text(encoding="utf-8")),
        (texts["licenceOfEmscripten"],
         "Copyright " + copyright_of(files_paragraph(debian, "*")) + "\n\n" + licence_text(debian, "Expat")),
        (texts["licenceOfMusl"], (emscripten / "system/lib/libc/musl/COPYRIGHT").read_text(encoding="utf-8")),
        (texts["licenceOfLlvm"], "\n\n".join([
            "libc++:\n" + copyright_of(llvm),
            "libc++abi:\n" + copyright_of(files_paragraph(debian, "system/lib/libcxxabi/*")),
            "compiler-rt:\n" + copyright_of(files_paragraph(debian, "system/lib/compiler-rt/*")),
            APACHE.read_text(encoding="utf-8").strip(),
            "---- LLVM Exceptions to the Apache 2.0 License ----\n\n" + exception])),
    ]
    style_hash = base64.b64encode(hashlib.sha256(STYLE.encode()).digest()).decode()
    body = "\n".join(f"<h2>{html.escape(title)}</h2>\n<pre>{html.escape(text.strip(chr(10)))}</pre>"
                     for title, text in sections)
    pathlib.Path(output).write_text(
        '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8">\n'
        f'<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; style-src \'sha256-{style_hash}\'">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{html.escape(texts['licencesTitle'])}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
        f"<h1>{html.escape(texts['licencesTitle'])}</h1>\n<p>{html.escape(texts['licencesIntro'])}</p>\n"
        f"{body}\n</body>\n</html>\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
