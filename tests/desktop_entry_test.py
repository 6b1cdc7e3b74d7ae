#!/usr/bin/python3
"""The installed desktop entry against the window it describes.

    desktop_entry_test.py CMAKE BUILD_DIR

Installs the build with `cmake --install` into a temporary prefix, reads the
menu entry there and checks its keys against the literals below, finds the
icon it names in the hicolor theme, starts its Exec line under a private Xvfb
as a launcher would (the prefix's bin/ on PATH) and reads the running
window's WM_CLASS: a desktop groups the window under the entry, and ends the
launch feedback, only where StartupWMClass is the window's class. The
window's own icon must be the installed one, pixel for pixel.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import testing  # noqa: E402
from testing import PATIENCE_S, Fault, expect, wait_for  # noqa: E402
from xsession import XSession  # noqa: E402

APP_ID = "org.example.Tessimo"
# What the entry must say, key by key.
ENTRY = {
    "Type": "Application",
    "Name": "Tessimo",
    "Exec": "tessimo",
    "Icon": APP_ID,
    "Terminal": "false",
    "StartupNotify": "true",
    "StartupWMClass": "tessimo",
    "Categories": "Game;LogicGame;",
}
ICON_SIZES = (16, 32, 48, 64, 128, 256)  # the installed hicolor sizes


def read_entry(path):
    """The keys of the [Desktop Entry] group, as written."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                group = line
                continue
            expect(group == "[Desktop Entry]", f"{line!r} outside [Desktop Entry]")
            key, _, value = line.partition("=")
            expect(key not in keys, f"{key} twice")
            keys[key] = value
    return keys


def window_of(env, pid):
    """The id of the mapped window that process pid owns, if there is one yet."""
    run = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                         capture_output=True, text=True)
    ids = run.stdout.split()
    return ids[0] if ids else None


def wm_class(env, wid):
    """(instance, class) of the window's WM_CLASS."""
    out = subprocess.run(["xprop", "-id", wid, "WM_CLASS"], env=env, capture_output=True,
                         text=True, check=True).stdout
    m = re.search(r'= "([^"]*)", "([^"]*)"', out)
    expect(m, f"no WM_CLASS: {out!r}")
    return m.group(1), m.group(2)


def window_icons(env, wid):
    """The window's _NET_WM_ICON images by size, as Pillow RGBA images."""
    from PIL import Image
    from Xlib import X, display as xdisplay
    conn = xdisplay.Display(env["DISPLAY"])
    try:
        window = conn.create_resource_object("window", int(wid, 0))
        prop = window.get_full_property(conn.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
    finally:
        conn.close()
    expect(prop is not None, "the window has no _NET_WM_ICON")
    data, icons = list(prop.value), {}
    while len(data) >= 2:
        w, h = data[0], data[1]
        argb, data = data[2:2 + w * h], data[2 + w * h:]
        pixels = bytes(b for p in argb for b in ((p >> 16) & 255, (p >> 8) & 255, p & 255, (p >> 24) & 255))
        icons[w] = Image.frombytes("RGBA", (w, h), pixels)
    return icons


def same_pixels(a, b):
    """Whether two RGBA images show the same: equal colours where not transparent."""
    if a.size != b.size:
        return False
    for p, q in zip(a.getdata(), b.getdata()):
        if p[3] != q[3] or (p[3] and p[:3] != q[:3]):
            return False
    return True


def check(cmake, build):
    from PIL import Image

    with tempfile.TemporaryDirectory(prefix="tessimo-install-") as prefix:
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=PATIENCE_S)
        path = os.path.join(prefix, "share", "applications", APP_ID + ".desktop")
        expect(os.path.isfile(path), f"no {path}")
        entry = read_entry(path)
        for key, want in ENTRY.items():
            expect(entry.get(key) == want, f"{key}={entry.get(key)} where {key}={want} belongs")

        # The icon the entry names, at each size, of that size.
        icons = {}
        for size in ICON_SIZES:
            png = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps",
                               entry["Icon"] + ".png")
            expect(os.path.isfile(png), f"no icon {png}")
            with Image.open(png) as image:
                expect(image.size == (size, size), f"{png} is {image.size}")
                icons[size] = image.convert("RGBA")

        # Exec as a launcher runs it: the program looked up on PATH.
        argv = shlex.split(entry["Exec"])
        bindir = os.path.join(prefix, "bin")
        program = shutil.which(argv[0], path=bindir)
        expect(program == os.path.join(bindir, "tessimo"), f"Exec {argv[0]} is not {bindir}/tessimo")
        with XSession() as session:
            env = dict(session.env, QT_QPA_PLATFORM="xcb",
                       PATH=bindir + os.pathsep + os.environ.get("PATH", ""))
            game = subprocess.Popen(argv, env=env)
            try:
                wid = wait_for(lambda: window_of(env, game.pid) or game.poll() is not None,
                               "the game's window")
                expect(game.poll() is None, f"the game ended ({game.returncode})")
                title = subprocess.run(["xdotool", "getwindowname", wid], env=env,
                                       capture_output=True, text=True, check=True).stdout.strip()
                instance, klass = wm_class(env, wid)
                shown = window_icons(env, wid)
            finally:
                cleanup.stop(game)
        print(f"window {wid}: {title!r}, WM_CLASS {instance!r}, {klass!r}, icons {sorted(shown)}")
        expect(title == testing.facts()["texts"]["title"], f"the window is called {title!r}")
        expect(klass == entry["StartupWMClass"],
               f"StartupWMClass={entry['StartupWMClass']}, but the window's class is {klass!r}")
        expect(instance == argv[0], f"the window's instance name is {instance!r}")
        for size in (16, 32):
            expect(size in shown, f"the window has no {size} x {size} icon")
            expect(same_pixels(shown[size], icons[size]),
                   f"the window's {size} x {size} icon is not the installed one")


def main():
    testing.require(PIL="python3-pil", Xlib="python3-xlib")
    cleanup.guard()
    try:
        check(sys.argv[1], sys.argv[2])
    except Fault as fault:
        sys.exit(f"desktop entry: {fault}")
    print("desktop entry: ok")


if __name__ == "__main__":
    main()
