#!/usr/bin/python3
"""Puts the browser edition together, twice from the same parts:

  - one self-contained HTML file, for sharing: the compiled game, the style
    sheets, the built-in font, the portraits, tiles and icon all inside;
  - a site for any static host: index.html beside its files (its script and
    style among them, so that a host's own policy without inline code lets
    it run), each named by its content, a web app manifest with its icons,
    and a service worker that keeps what the game needs for playing with no
    network.

Both open with the splash view already in their markup, carry a
Content-Security-Policy (the single file's names the hash of every inline
script and style), and say in one sentence that they need JavaScript and
WebAssembly where they cannot run. The bitmaps become lossless WebP (the ten
tiles one picture); each one is decoded again and compared pixel for pixel.

    make_page.py PARTS.json SHELL.html START.js WORKER.js ASSETS_DIR FONT.woff2
                 RUNTIME.js GAME.wasm LICENCES.html OUTPUT.html SITE_DIR CSS...

PARTS.json is what the markup generator (tools/markup.cpp, run under node)
writes from the game's tables, one object of four members, each taken as it is:

    "title":  the document's title, as text;
    "markup": the game's window as the start-up Form shows it, HTML for the
              body (one element, id Form1); a portrait the splash view shows
              is one whose element has no "hidden" attribute;
    "style":  CSS rules, one a line: every element's place, by id;
    "texts":  {name: sentence} for the page, its manifest and the licences
              (needsScript, appName, appDescription, licencesTitle, ...).
"""
import base64
import gzip
import hashlib
import io
import json
import pathlib
import re
import sys

from PIL import Image

# The window's face and the page around it (page.css), for the browser's frame
# and the installed app's splash.
THEME = "#efefef"
BACKGROUND = "#808080"
ICONS = [("web-192.png", "192x192", "any"), ("web-512.png", "512x512", "any"),
         ("web-maskable-512.png", "512x512", "maskable")]


def data_url(kind, payload):
    return f"data:{kind};base64,{base64.b64encode(payload).decode('ascii')}"


def webp_of(rgb, what):
    out = io.BytesIO()
    rgb.save(out, "WEBP", lossless=True, quality=100, method=6, exact=True)
    with Image.open(io.BytesIO(out.getvalue())) as again:
        if list(again.convert("RGB").getdata()) != list(rgb.getdata()):
            raise SystemExit(f"{what}: WebP differs from the bitmap")
    return out.getvalue()


def bitmap(path):
    with Image.open(path) as image:
        return image.convert("RGB")


def smallest_png(path):
    """The PNG compressed as far as Pillow goes, the same pixels."""
    with Image.open(path) as icon:
        icon.load()
        out = io.BytesIO()
        icon.save(out, "PNG", optimize=True)
        with Image.open(io.BytesIO(out.getvalue())) as again:
            if again.tobytes() != icon.tobytes() or again.mode != icon.mode:
                raise SystemExit(f"{path}: the PNG written again differs")
    data = out.getvalue()
    return data if len(data) < path.stat().st_size else path.read_bytes()


def portraits(assets):
    """(CSS class, file name, WebP bytes) of every portrait."""
    for digit in range(10):
        path = f"{assets}/portraits/portrait-{digit}.bmp"
        yield f"portrait-{digit}", f"portrait-{digit}.webp", webp_of(bitmap(path), path)


def tiles(assets):
    """The ten tiles as one picture, tile-0 on top, and the style rules that
    show each: the browser fetches and decodes one picture where ten would
    cost it ten times as much before the first paint."""
    parts = [bitmap(f"{assets}/tiles/tile-{digit}.bmp") for digit in range(10)]
    size = parts[0].size
    if any(part.size != size for part in parts):
        raise SystemExit("the tiles differ in size")
    sheet = Image.new("RGB", (size[0], size[1] * len(parts)))
    for digit, part in enumerate(parts):
        sheet.paste(part, (0, size[1] * digit))
    rules = [f".tile-{digit}{{background-position:0 -{size[1] * digit}px}}" for digit in range(10)]
    return webp_of(sheet, "the tiles"), rules


def minified_css(css):
    """The style sheet without comments and the blanks nothing needs (but any
    before a colon, which can be a descendant's pseudo-class)."""
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    return re.sub(r"\s*([{};,])\s*|:\s+", lambda m: m.group(1) or ":", css).strip()


def without_comment_lines(js):
    return re.sub(r"^[ \t]*//.*\n", "", js, flags=re.M)


def font_face(url):
    return ('@font-face{font-family:"Tessimo Sans";font-style:normal;font-weight:400;'
            f'src:url({url}) format("woff2")}}')


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline_hashes(page, tag):
    """The hashes of the contents of every inline <tag> element of the page."""
    return [sha256(m.group(1)) for m in re.finditer(rf"<{tag}>(.*?)</{tag}>", page, re.S)]


def policy(page, own):
    """The page's Content-Security-Policy: its own files (the site) or the
    hashes of its inline code and what is inside it (the single file), and
    WebAssembly."""
    inside = [] if own else ["data:"]
    files = ["'self'"] if own else []
    rules = [
        "default-src 'none'",
        " ".join(["script-src", *files, *inline_hashes(page, "script"), "'wasm-unsafe-eval'"]),
        " ".join(["style-src", *files, *inline_hashes(page, "style")]),
        " ".join(["img-src", *files, *inside]),
        " ".join(["font-src", *files, *inside]),
    ]
    if own:
        rules += ["connect-src 'self'", "manifest-src 'self'", "worker-src 'self'"]
    rules += ["base-uri 'none'", "form-action 'none'"]
    return "; ".join(rules)


def fill(template, marks):
    for mark, text in marks.items():
        if template.count(mark) != 1:
            raise SystemExit(f"expected {mark} once in the template")
        template = template.replace(mark, text)
    return template


def escaped(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")


def page(shell, parts, style, script, head, own, data=""):
    text = parts["texts"]
    marks = {"@TITLE@": escaped(parts["title"]), "@DESCRIPTION@": escaped(text["appDescription"]),
             "@THEME@": THEME, "@HEAD@": head, "@STYLE@": style, "@MARKUP@": parts["markup"],
             "@NEEDS@": escaped(text["needsScript"]), "@SCRIPT@": script, "@DATA@": data}
    draft = fill(shell.replace("@POLICY@", "@POLICY_LATER@"), marks)
    return draft.replace("@POLICY_LATER@", policy(draft, own))


def data_block(id_, text):
    """Text the page carries for its script, which the browser does not run."""
    if "</script" in text.lower():
        raise SystemExit(f"{id_} would end its <script> element early")
    return f'<script type="text/plain" id="{id_}">{text}</script>'


def starter(start_js, runtime, wasm_source):
    if "</script" in runtime.lower():
        raise SystemExit("the runtime would end its <script> element early")
    if set(re.findall(r"WebAssembly\.\w+", runtime)) != {"WebAssembly.instantiate"}:
        raise SystemExit("the runtime uses more of WebAssembly than start.js gives it")
    return fill(without_comment_lines(start_js), {"/*@RUNTIME@*/": runtime, "/*@WASM@*/": wasm_source})


def shown(markup):
    """The picture classes of the elements the splash view shows."""
    tags = re.findall(r"<[a-z]+ [^>]*>", markup)
    return {cls for tag in tags if not re.search(r" hidden[ >]", tag)
            for cls in re.findall(r"\b(?:portrait|tile)-\d\b", tag)}


def single_file(shell, start_js, parts, css, font, assets, runtime, wasm, output):
    # The pictures of the splash view come with the page's style; the others
    # are added once the game is in (start.js), so that they hold up neither
    # its first paint nor the game.
    sheet, positions = tiles(assets)
    first, later = [f".tile{{background-image:url({data_url('image/webp', sheet)})}}", *positions], []
    splash = shown(parts["markup"])
    for cls, _, data in portraits(assets):
        (first if cls in splash else later).append(
            f".{cls}{{background-image:url({data_url('image/webp', data)})}}")
    style = "\n".join(["<style>", font_face(data_url("font/woff2", font)), css, parts["style"], *first, "</style>"])
    # The WebAssembly gzipped inside: base64 of compressed bytes stays that small.
    # It and the later rules stand in data blocks, which the browser reads past,
    # and are taken up once the window is shown: no script the size of the
    # game holds up the first paint. (A data: address would be fetched through
    # the network service, later.)
    packed = base64.b64encode(gzip.compress(wasm, 9, mtime=0)).decode("ascii")
    data = data_block("TessimoWasm", packed) + data_block("TessimoLater", json.dumps(later))
    source = ("shown.then(function () {\n"
              '  var base64 = document.getElementById("TessimoWasm").textContent, packed;\n'
              "  if (Uint8Array.fromBase64) {\n"
              "    packed = Uint8Array.fromBase64(base64);\n"
              "  } else { // a loop in the interpreter: some milliseconds more\n"
              "    var text = atob(base64);\n"
              "    packed = new Uint8Array(text.length);\n"
              "    for (var i = 0; i < text.length; i++) packed[i] = text.charCodeAt(i);\n"
              "  }\n"
              "  // A stream of its own, not a Blob's: no round trip to the blob store.\n"
              "  run(new Response(new ReadableStream({start: function (c) { c.enqueue(packed); c.close(); }})\n"
              '    .pipeThrough(new DecompressionStream("gzip"))).arrayBuffer());\n'
              "  });")
    script = f"<script>{starter(start_js, runtime, source)}</script>"
    icon = f'<link rel="icon" type="image/x-icon" href="{data_url("image/x-icon", (assets / "icon/tessimo.ico").read_bytes())}">'
    output.write_text(page(shell, parts, style, script, icon, own=False, data=data), encoding="utf-8")


def manifest(parts, icons):
    text = parts["texts"]
    return json.dumps({
        "name": text["appName"], "short_name": text["appName"],
        "description": text["appDescription"], "lang": "de", "dir": "ltr",
        "start_url": "./", "scope": "./", "id": "./", "display": "standalone",
        "theme_color": THEME, "background_color": BACKGROUND,
        "icons": [{"src": icons[name], "sizes": sizes, "type": "image/png", "purpose": purpose}
                  for name, sizes, purpose in ICONS],
    }, ensure_ascii=False, indent=2) + "\n"


def named(name, data):
    """The name with the start of the content's SHA-256 in it: a new content
    is a new name, so no page of one version gets a file of another."""
    stem, _, ext = name.partition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{ext}"


def worker(worker_js, files, later):
    """sw.js: the start of every file's SHA-256, index.html as ./ (the address
    the site is opened at), those in `later` apart; the version is a digest of
    them all, so any change makes a new worker, which is how it is found."""
    table = {("./" if n == "index.html" else n): hashlib.sha256(d).hexdigest()[:16]
             for n, d in sorted(files.items())}
    needed = {n: d for n, d in table.items() if n not in later}
    kept_later = {n: d for n, d in table.items() if n in later}
    version = hashlib.sha256(json.dumps(table).encode()).hexdigest()[:16]
    return fill(without_comment_lines(worker_js), {"@VERSION@": version, '{"@NEEDED@": ""}': json.dumps(needed),
                            '{"@LATER@": ""}': json.dumps(kept_later)})


def site(shell, start_js, worker_js, parts, css, font, assets, runtime, wasm, licences, folder):
    files, later = {}, set()  # every file by its name; those the game does not need

    def put(name, data, by_content=True):
        name = named(name, data) if by_content else name
        files[name] = data
        return name

    sheet, rules = tiles(assets)
    rules.append(f".tile{{background-image:url({put('tiles.webp', sheet)})}}")
    for cls, name, data in portraits(assets):
        rules.append(f".{cls}{{background-image:url({put(name, data)})}}")
    font_file = put("tessimo-sans.woff2", font)
    style = put("tessimo.css", "\n".join([font_face(font_file), css, parts["style"], *rules]).encode())
    wasm_file = put("tessimo.wasm", wasm)
    # On a first visit the page hands the WebAssembly it fetched to the worker
    # (sw.js), which would fetch it again where the browser keeps no HTTP cache.
    source = (f'var wasm = fetch("{wasm_file}").then(function (response) {{\n'
              '    if (!response.ok) throw new Error(response.url + ": " + response.status);\n'
              "    return response;\n"
              "  });\n"
              "  run(wasm.then(function (response) { return response.clone().arrayBuffer(); }));\n"
              '  if ("serviceWorker" in navigator) {\n'
              "    var handed = navigator.serviceWorker.controller ? null : wasm.then(function (response) {\n"
              '      return caches.open("tessimo " + new URL("./", location.href).href + " page")\n'
              f'        .then(function (cache) {{ return cache.put("{wasm_file}", response); }});\n'
              "    }).catch(function () {});\n"
              '    addEventListener("load", function () {\n'
              '      Promise.resolve(handed).then(function () { navigator.serviceWorker.register("sw.js"); });\n'
              "    });\n"
              "  }")
    script = put("tessimo.js", starter(start_js, runtime, source).encode())
    # The licences and the icons for an installed app, kept when first used.
    icons = {name: put(name, smallest_png(assets / "icon" / name)) for name, _, _ in ICONS}
    later.update(icons.values())
    later.add(put("licences.html", licences, by_content=False))
    put("manifest.webmanifest", manifest(parts, icons).encode("utf-8"), by_content=False)
    favicon = put("favicon.ico", (assets / "icon/tessimo.ico").read_bytes())
    head = "\n".join([
        '<link rel="manifest" href="manifest.webmanifest">',
        f'<link rel="icon" type="image/x-icon" href="{favicon}">',
        f'<link rel="apple-touch-icon" href="{icons["web-192.png"]}">',
        f'<link rel="preload" href="{font_file}" as="font" type="font/woff2" crossorigin>',
    ])
    index = page(shell, parts, f'<link rel="stylesheet" href="{style}">',
                 f'<script src="{script}"></script>', head, own=True)
    if re.search(r"<script(?![^>]* src=)|<style|\sstyle=|\son[a-z]+=", index):
        raise SystemExit("the site's page holds inline code, which a host's policy may forbid")
    put("index.html", index.encode("utf-8"), by_content=False)
    files["sw.js"] = worker(worker_js, files, later).encode("utf-8")
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.iterdir():
        if stale.name not in files:
            stale.unlink()
    for name, data in files.items():
        (folder / name).write_bytes(data)


def main(parts, shell, start, worker, assets, font, runtime, wasm, licences, output, site_dir, *css):
    parts = json.loads(pathlib.Path(parts).read_text(encoding="utf-8"))
    shell = pathlib.Path(shell).read_text(encoding="utf-8")
    start_js = pathlib.Path(start).read_text(encoding="utf-8")
    worker_js = pathlib.Path(worker).read_text(encoding="utf-8")
    assets = pathlib.Path(assets)
    font = pathlib.Path(font).read_bytes()
    runtime = pathlib.Path(runtime).read_text(encoding="utf-8")
    wasm = pathlib.Path(wasm).read_bytes()
    style = minified_css("\n".join(pathlib.Path(c).read_text(encoding="utf-8") for c in css))
    single_file(shell, start_js, parts, style, font, assets, runtime, wasm, pathlib.Path(output))
    site(shell, start_js, worker_js, parts, style, font, assets, runtime, wasm,
         pathlib.Path(licences).read_bytes(), pathlib.Path(site_dir))


if __name__ == "__main__":
    if len(sys.argv) < 13:
        sys.exit(__doc__)
    main(*sys.argv[1:])
