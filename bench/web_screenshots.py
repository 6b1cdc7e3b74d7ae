#!/usr/bin/python3
"""Screenshots of the page beside the desktop window, to look at: the splash
view, a game after one judged guess and a tile, and the open "Spiel" menu.
The window runs under a private Xvfb (no window manager, so no frame), the
page in headless Chromium at device pixel ratio 1; each pair is written side
by side, window left, page right, with a map of the pixels that differ.

    bench/web_screenshots.py build/default build/web OUTPUT_DIR
"""
import base64
import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests"))
sys.path.insert(0, str(ROOT / "tests/web"))
from xsession import XSession  # noqa: E402
from browser import Browser  # noqa: E402
from game_page import GamePage, facts  # noqa: E402

STEPS = ["new", "tile 4", "tile 10", "tile 7", "ok", "tile 2"]


def middle(rect):
    """The whole-pixel middle of an x, y, width, height rectangle."""
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def window_shots(game, tables, out):
    """Runs the steps on the desktop window; returns the PNGs written and the
    window's size, menu bar and client area together."""
    with XSession("640x400x24") as s:
        env = dict(s.env, QT_QPA_PLATFORM="xcb")
        proc = subprocess.Popen([game], env=env)
        try:
            wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                  "^Tessimo Version 1.0$"], env=env, capture_output=True,
                                 text=True, check=True).stdout.split()[0]
            geometry = dict(line.split("=") for line in subprocess.run(
                ["xdotool", "getwindowgeometry", "--shell", wid], env=env, capture_output=True,
                text=True, check=True).stdout.split())
            x, y = int(geometry["X"]), int(geometry["Y"])
            width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
            # No frame: the client area fills the window below the menu bar.
            client_x, client_y = x, y + height - tables["client"][3]
            subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=env, check=True)

            def shot(name):
                time.sleep(0.5)  # the window repaints asynchronously; a look, not a test
                path = out / f"window-{name}.png"
                subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                                "+repage", str(path)], env=env, check=True)
                return path

            def do(step):
                kind, _, arg = step.partition(" ")
                if kind in ("tile", "ok"):
                    rect = tables["tiles"][arg]["rect"] if kind == "tile" else tables["commands"]["1"]
                    mx, my = middle(rect)
                    cmd = ["mousemove", str(client_x + mx), str(client_y + my), "click", "1"]
                else:  # "N&eu Starten" from the menu by its access keys
                    cmd = ["key", "alt+s", "e"]
                subprocess.run(["xdotool"] + cmd + ["mousemove", "600", "380"], env=env, check=True)

            shots = [shot("splash")]
            for step in STEPS:
                do(step)
            shots.append(shot("play"))
            subprocess.run(["xdotool", "key", "alt+s"], env=env, check=True)
            shots.append(shot("menu"))
            return shots, (width, height)
        finally:
            proc.kill()
            proc.wait()


def page_shots(page, size, out):
    """Runs the steps on the page; returns the PNGs written, each size (the window's) pixels."""
    with Browser() as b:
        b.viewport(size[0] + 16, size[1] + 16)  # the page shows the game at its own size there
        game = GamePage(b, page.as_uri(), frozen=False)
        game.load()

        def shot(name):
            r = game.rect("Form1")
            png = b.cdp("Page.captureScreenshot", {"format": "png", "clip": {
                "x": r["x"], "y": r["y"], "width": size[0], "height": size[1], "scale": 1}})
            path = out / f"page-{name}.png"
            path.write_bytes(base64.b64decode(png["data"]))
            return path

        def click(id_):
            b.js(f"document.getElementById('{id_}').click()")

        shots = [shot("splash")]
        click("Spiel")
        click("Neu")
        for step in STEPS[1:]:
            kind, _, arg = step.partition(" ")
            click(f"Image{arg}" if kind == "tile" else "Command1")
        b.js("document.activeElement.blur()")
        shots.append(shot("play"))
        click("Spiel")
        shots.append(shot("menu"))
        return shots


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    desktop, web, out = (pathlib.Path(a) for a in sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    tables = facts(web / "tests/web/web_page_facts.js")
    window, (width, height) = window_shots(desktop / "window/tessimo", tables, out)
    page = page_shots((web / "tessimo.html").resolve(), (width, height), out)
    for w, p in zip(window, page):
        name = w.stem.split("-", 1)[1]
        subprocess.run(["convert", str(w), str(p), "+append", "-scale", "200%",
                        str(out / f"side-{name}.png")], check=True)
        differ = subprocess.run(["compare", "-metric", "AE", str(w), str(p),
                                 str(out / f"diff-{name}.png")], capture_output=True, text=True)
        print(f"{name}: {differ.stderr.strip()} of {width * height} pixels differ "
              f"({out / f'side-{name}.png'})")


if __name__ == "__main__":
    main()
