#!/usr/bin/python3
"""The game as a screen reader meets it on the desktop: over AT-SPI, under a
private Xvfb with its own session bus.

    atspi_test.py SCRIPTED_GAME

Starts SCRIPTED_GAME 407 (every new game hides 407) with accessibility on,
finds its frame through the AT-SPI registry and reads slot 1 of the splash
view as the title picture; starts a game with Alt+S, E and reads the message
line "Und...los!!!", the attempt counter, the disabled "&OK" and the ten tiles
by their portraits' names, each described by its digit ("Ziffer 4"); clicks
the tile of digit 1 and reads slot 1 as "Feld 1: König", types 4 and reads
slot 2 as "Feld 2: Astronaut". No object in the whole tree may read "407"
meanwhile.

Each look at the tree is a fresh process (`--dump`), so nothing is read from a
cache that missed the game's change events.
"""
import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import testing  # noqa: E402
from testing import PATIENCE_S  # noqa: E402
from waiting import wait_for  # noqa: E402
from xsession import XSession  # noqa: E402

HIDDEN = "407"
FACTS = testing.facts()
CAPTION = FACTS["texts"]["title"]
NAMES = FACTS["portraitNames"]  # what the portrait of each digit shows, by digit


def dump():
    """Prints the game's frame as JSON: [depth, role, name, states, centre,
    description] per object."""
    import pyatspi
    nodes = []

    def walk(node, depth):
        states = node.getState()
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        nodes.append([depth, node.getRoleName(), node.name,
                      [s for s in ("enabled", "showing", "visible")
                       if states.contains(getattr(pyatspi, "STATE_" + s.upper()))],
                      [box.x + box.width // 2, box.y + box.height // 2], node.description])
        for child in node:
            if child is not None:
                walk(child, depth + 1)

    for app in pyatspi.Registry.getDesktop(0):
        for frame in app or []:
            if frame is not None and frame.name == CAPTION:
                walk(frame, 0)
    print(json.dumps(nodes))


def tree(env):
    out = subprocess.run([sys.executable, __file__, "--dump"], env=env, capture_output=True,
                         text=True, timeout=30)
    return json.loads(out.stdout) if out.returncode == 0 and out.stdout.strip() else []


def tree_showing(env, what, test):
    """The tree once test(tree) holds; exits naming `what` if it never does."""
    def passed():
        nodes = tree(env)
        return nodes if test(nodes) else None

    nodes = wait_for(passed, PATIENCE_S, interval=0.3)
    if nodes is None:
        sys.exit(f"AT-SPI never showed {what}; last tree: {tree(env)}")
    return nodes


def menu_shown(env, window):
    """Whether the game has a mapped window besides its main one: its open menu."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname",
                          os.path.basename(sys.argv[1])], env=env, capture_output=True,
                         text=True).stdout.split()
    return any(i != window for i in ids)


def named(nodes, role, name):
    return [n for n in nodes if n[1] == role and n[2] == name]


def showing(nodes, name):
    return [n for n in nodes if n[2] == name and "showing" in n[3]]


def main():
    if sys.argv[1:] == ["--dump"]:
        dump()
        return
    testing.require(pyatspi="python3-pyatspi")
    entered = typed = []
    with XSession() as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([sys.argv[1], HIDDEN], env=env)
        try:
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                     f"^{CAPTION}$"], env=env, check=True, timeout=20,
                                    capture_output=True, text=True).stdout.split()[0]
            # No window manager: the keys go where xdotool puts the focus.
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
            splash = tree_showing(env, "the frame", lambda t: named(t, "label", CAPTION))
            # "N&eu Starten": E only once the menu is up, or the key goes to the window.
            subprocess.run(["xdotool", "key", "alt+s"], env=env, check=True)
            if not wait_for(lambda: menu_shown(env, window), PATIENCE_S):
                sys.exit("waited in vain for \"&Spiel\" to open")
            subprocess.run(["xdotool", "key", "e"], env=env, check=True)
            greeting = FACTS["texts"]["messages"]["greeting"]
            play = tree_showing(env, "the message line", lambda t: named(t, "label", greeting))
            # The tile of digit 1, found by its name and clicked where AT-SPI places it.
            tile = named(play, "push button", NAMES[1])
            if tile:
                x, y = tile[0][4]
                subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                               env=env, check=True)
                entered = tree_showing(env, "the entered portrait",
                                       lambda t: showing(t, "Feld 1: " + NAMES[1]))
                subprocess.run(["xdotool", "key", "4"], env=env, check=True)
                typed = tree_showing(env, "the typed digit's portrait",
                                     lambda t: showing(t, "Feld 2: " + NAMES[4]))
        finally:
            cleanup.stop(game)
    faults = []
    if [n[2] for n in splash if n[1] == "image" and "showing" in n[3]] != ["Feld 1: Titelbild"]:
        faults.append("the splash view's slot 1: "
                      f"{[n[2] for n in splash if n[1] == 'image' and 'showing' in n[3]]}")
    for nodes in (splash, play, entered, typed):
        faults += [f"{n[1]} reads {n[2]!r}" for n in nodes if HIDDEN in n[2]]
    counter = [n for n in play if n[1] == "label" and n[2] == "1" and "showing" in n[3]]
    if not counter:
        faults.append("no attempt counter reading 1")
    ok = named(play, "push button", "OK")
    if len(ok) != 1 or "enabled" in ok[0][3]:
        faults.append(f"OK should be one disabled button: {ok}")
    tiles = [n for n in play if n[1] == "push button" and n[2] in NAMES]
    if sorted(n[2] for n in tiles) != sorted(NAMES) or not all("enabled" in n[3] for n in tiles):
        faults.append(f"ten enabled tiles named {NAMES} expected: {tiles}")
    described = {n[2]: n[5] for n in tiles}
    if described != {name: f"Ziffer {digit}" for digit, name in enumerate(NAMES)}:
        faults.append(f"tiles described by their digits expected: {described}")
    if not entered:
        faults.append(f"no tile named {NAMES[1]!r} to click")
    elif [n[2] for n in entered if n[1] == "image" and "showing" in n[3]] != [
            "Feld 1: " + NAMES[1], "Feld 2: leer", "Feld 3: leer"]:
        faults.append("slots after the click: "
                      f"{[n[2] for n in entered if n[1] == 'image' and 'showing' in n[3]]}")
    if entered and [n[2] for n in typed if n[1] == "image" and "showing" in n[3]] != [
            "Feld 1: " + NAMES[1], "Feld 2: " + NAMES[4], "Feld 3: leer"]:
        faults.append("slots after typing 4: "
                      f"{[n[2] for n in typed if n[1] == 'image' and 'showing' in n[3]]}")
    print(f"{len(play)} objects in the frame; message line read; "
          + ("faults: " + "; ".join(faults) if faults else "ok"))
    if faults:
        sys.exit(1)


if __name__ == "__main__":
    main()
