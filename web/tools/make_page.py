#!/usr/bin/python3
"""Puts the browser edition into one self-contained HTML file: the compiled
game (JavaScript with its WebAssembly inside), the style sheet, the built-in
font, the portraits and tiles, and the icon, all inline as data: URLs.

    make_page.py SHELL CSS FONT.woff2 ASSETS_DIR GAME.js OUTPUT.html

The bitmaps are stored as PNG, which keeps every pixel of the palette BMPs and
takes a fraction of their size; each one is decoded again and compared.
"""
import base64
import io
import sys

from PIL import Image


def data_url(kind, payload):
    return f"data:{kind};base64,{base64.b64encode(payload).decode('ascii')}"


def png_of(bmp_path):
    with Image.open(bmp_path) as bitmap:
        bitmap.load()
        out = io.BytesIO()
        bitmap.save(out, "PNG", optimize=True)
        with Image.open(io.BytesIO(out.getvalue())) as again:
            if list(again.convert("RGB").getdata()) != list(bitmap.convert("RGB").getdata()):
                raise SystemExit(f"{bmp_path}: PNG differs from the bitmap")
        return out.getvalue()


def picture_rules(assets):
    rules = []
    for digit in range(10):
        for kind, folder in (("portrait", "portraits"), ("tile", "tiles")):
            png = png_of(f"{assets}/{folder}/{kind}-{digit}.bmp")
            rules.append(f".{kind}-{digit}{{background-image:url({data_url('image/png', png)})}}")
    return "\n".join(rules)


def main(shell, css, font, assets, script, output):
    with open(font, "rb") as f:
        face = ('@font-face{font-family:"Tessimo Sans";font-style:normal;font-weight:400;'
                f'src:url({data_url("font/woff2", f.read())}) format("woff2")}}')
    with open(css, encoding="utf-8") as f:
        style = "\n".join([face, f.read(), picture_rules(assets)])
    with open(f"{assets}/icon/tessimo.ico", "rb") as f:
        icon = data_url("image/x-icon", f.read())
    with open(script, encoding="utf-8") as f:
        code = f.read()
    if "</script" in code.lower():
        raise SystemExit(f"{script} would end its <script> element early")
    with open(shell, encoding="utf-8") as f:
        page = f.read()
    for mark, text in (("@ICON@", icon), ("@STYLE@", style), ("@SCRIPT@", code)):
        if page.count(mark) != 1:
            raise SystemExit(f"{shell}: expected {mark} once")
        page = page.replace(mark, text)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
