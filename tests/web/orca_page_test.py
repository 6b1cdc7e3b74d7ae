#!/usr/bin/env python3
"""A blind player's games on the page, as Orca speaks them in Chromium.

    orca_page_test.py CASE

Opens the built page (TESSIMO_PAGE) in Chromium, not headless, under a
private Xvfb and session bus with Orca reading it in German
(screen_reader.py, orca_chromium.py); keys are real X key events, and each
step waits until Orca has said what the player must hear (blind_player.py).
The page draws its own numbers: like a player, the test learns the hidden
number only from what it hears. CASE:

  lost  the menu named as it opens and a game begun by Alt+S, E; an entry
        corrected with Alt+N; Orca put in browse mode, and digits typed
        after Tab, which brings it back; Return and Space after
        the third digit, which must not clear it; the help box read once,
        nothing of it or of the message said again as it closes, and the
        digits the game's again afterwards; 000 guessed ten times, each
        judgement heard though the hint is the same, the loss naming the
        number digit by digit, and nothing before it naming the number.
  won   a game begun from the menu by mouse; the tile row reached by Tab and
        walked with the arrow keys, each tile heard with its digit; a game
        won by typed digits, halving the range with every hint heard.

Prints what was heard, a line per utterance.
"""
import os
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))  # tests/
import blind_player as bp  # noqa: E402
from orca_chromium import Chromium  # noqa: E402
from screen_reader import ScreenReader, click, missing  # noqa: E402
from xsession import XSession  # noqa: E402

PAGE = pathlib.Path(os.environ.get("TESSIMO_PAGE", "build/web/tessimo.html")).resolve()
# What Orca says once the page is loaded and it reads the game as an application.
READY = "Fokus-Modus"
# The help box's last sentence and the licence notice beside its button, as Orca reads them.
HELP_END = "GPL-3.0-or-later, ohne Gewähr: Quelltext Lizenzen."
TRIES = 3  # new games to try where 000 is the number (one in a thousand)


def lost(player, faults):
    reader = player.reader
    player.press(["alt+s"], bp.MENU)
    player.press(["e"], bp.GREETING)
    player.press(["1"], "Feld 1: König")
    player.press(["2"], "Feld 2: Pirat")
    player.press(["alt+n"], bp.CLEARED)
    # Orca to browse mode (Orca+A), where it takes letters and digits for
    # itself; Tab from slot 1 to slot 2 brings it back to the game. The
    # digits then go to slot 1 first all the same.
    player.press(["Insert+a"], "Stöbern-Modus")
    tab = player.press(["Tab"], "Feld 2: leer")
    reader.wait_heard("Fokus-Modus", tab, "focus mode again")
    player.enter("000")
    third = reader.mark()
    player.press(["Return"], "Enter")
    player.press(["space"], "Leerzeichen")
    for _ in range(TRIES):
        mark = player.press(["alt+o"], bp.judged(1))
        if not player.said(mark, bp.judged(1)).startswith("Ja"):
            break
        player.press(["alt+s"], bp.MENU)  # 000 was right: another game
        player.press(["e"], bp.GREETING)
        player.enter("000")
    if bp.CLEARED in reader.heard(third):
        faults.append(f"Return or Space cleared the entry: {reader.heard(third)}")
    # The focus went from slot 2's portrait to its blank box with the judgement.
    player.help_box(faults, HELP_END, "Feld 2: leer")
    player.enter("000")  # the game has its keys again
    player.press(["alt+o"], "größer!!! Versuch 3")
    for attempt in range(4, 11):
        player.judge("000", f"größer!!! Versuch {attempt}")
    mark = player.judge("000", bp.LOSS)
    hidden = int("".join(bp.LOSS.fullmatch(player.said(mark, bp.LOSS)).groups()))
    early = bp.number_said(bp.before_loss(reader), hidden)
    if early:
        faults.append(f"the hidden number {hidden:03} was said before the loss: {early}")


def won(player, faults):
    reader = player.reader
    before = reader.mark()
    click(reader.env, "menu item", "Spiel")
    # The menu as Orca reads it: "Spiel Menü", or after "Spiel", which the
    # click focused, just "Menü"; then its entry.
    reader.wait_heard("Neu Starten", before, "the menu open")
    before = reader.wait_quiet()
    click(reader.env, "menu item", "Neu Starten")
    reader.wait_heard(bp.GREETING, before)
    # Tab past the slots to the tiles' one stop, then along them.
    before = reader.wait_quiet()
    for _ in range(4):
        reader.key("Tab")
    reader.wait_heard("Ziffer 1", before, "the first tile with its digit")
    player.press(["Right"], "Ziffer 2")
    player.press(["Right"], "Ziffer 3")
    player.press(["Left"], "Ziffer 2")
    if player.halve(faults) is None:
        faults.append("the game was not won")


CASES = {"lost": lost, "won": won}


def main():
    play = CASES[sys.argv[1]]
    lacking = missing() or (None if os.access("/usr/bin/chromium", os.X_OK)
                            else "/usr/bin/chromium is not installed (tools/setup browser)")
    if lacking:
        print(lacking)
        sys.exit(77)
    faults = []
    with XSession() as session, ScreenReader(session.env) as reader, \
            Chromium(reader.env, PAGE.as_uri()):
        try:
            reader.wait_heard(READY, 0, "the page, read as an application")
            play(bp.Player(reader), faults)
        finally:
            print("\n".join(reader.heard()))
    if faults:
        sys.exit("faults:\n" + "\n".join(faults))
    print("ok")


if __name__ == "__main__":
    main()
