#!/usr/bin/env python3
"""A blind player's games in the desktop window, as Orca speaks them.

    orca_window_test.py CASE SCRIPTED_GAME

Runs SCRIPTED_GAME (every new game hides the number of the case) under a
private Xvfb and session bus with Orca reading it in German
(screen_reader.py); keys are real X key events, and each step waits until
Orca has said what the player must hear (blind_player.py). CASE:

  lost  the menu named as it opens and a game begun by Alt+S, E; an entry
        corrected with Alt+N; Return and Space after the third digit, which
        must not clear it; the help box read once, and nothing of it or of
        the message said again as it closes; a game lost with the same hint
        nine times over, each judgement heard, the loss naming the number
        digit by digit, and nothing before it naming the number.
  won   a game begun from the menu by mouse and won by keys, halving the
        range with every hint heard: 124 in three attempts.

Prints what was heard, a line per utterance.
"""
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import blind_player as bp  # noqa: E402
import cleanup  # noqa: E402
from screen_reader import ScreenReader, click, missing  # noqa: E402
from xsession import XSession  # noqa: E402

CAPTION = "Tessimo Version 1.0"
PATIENCE_S = 30


def start_game(reader, game, hidden):
    process = subprocess.Popen([game, str(hidden)], env=dict(reader.env, QT_QPA_PLATFORM="xcb"))
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             f"^{CAPTION}$"], env=reader.env, check=True, timeout=PATIENCE_S,
                            capture_output=True, text=True).stdout.split()[0]
    # No window manager: the keys go where xdotool puts the focus.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=reader.env, check=True)
    reader.wait_heard("Feld 1: Titelbild", 0, what="the title picture, focused")
    return process


def lost(player, faults):
    reader = player.reader
    player.press(["alt+s"], bp.MENU)
    player.press(["e"], bp.GREETING)
    player.press(["1"], "Feld 1: König")
    player.press(["2"], "Feld 2: Pirat")
    player.press(["alt+n"], bp.CLEARED)
    player.enter("999")
    # The focus stays in the slot the digits went to: Return and Space press nothing.
    third = reader.mark()
    player.press(["Return"], "Enter")
    player.press(["space"], "Leerzeichen")
    player.press(["alt+o"], "kleiner!!! Versuch 2")
    if bp.CLEARED in [u.rstrip(".") for u in reader.heard(third)]:
        faults.append(f"Return or Space cleared the entry: {reader.heard(third)}")
    player.help_box(faults, bp.HELP_LAST, "Feld 1: leer")
    for attempt in range(3, 11):
        player.judge("999", f"kleiner!!! Versuch {attempt}")
    player.judge("999", "Vorbei...!!! Die Zahl war : 4 0 7")
    early = bp.number_said(bp.before_loss(reader), 407)
    if early:
        faults.append(f"the hidden number was said before the loss notice: {early}")


def won(player, faults):
    reader = player.reader
    before = reader.mark()
    click(reader.env, "menu item", "Spiel")
    reader.wait_heard(bp.MENU, before)
    before = reader.wait_quiet()
    click(reader.env, "menu item", "Neu Starten")
    reader.wait_heard(bp.GREETING, before)
    if player.halve(faults) != 124:
        faults.append("the game was not won with 124")


CASES = {"lost": (407, lost), "won": (124, won)}


def main():
    case, game = sys.argv[1], sys.argv[2]
    lacking = missing()
    if lacking:
        print(lacking)
        sys.exit(77)
    hidden, play = CASES[case]
    faults = []
    with XSession() as session, ScreenReader(session.env) as reader:
        process = start_game(reader, game, hidden)
        try:
            play(bp.Player(reader), faults)
        finally:
            print("\n".join(reader.heard()))
            cleanup.stop(process)
    if faults:
        sys.exit("faults:\n" + "\n".join(faults))
    print("ok")


if __name__ == "__main__":
    main()
