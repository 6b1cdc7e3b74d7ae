#!/usr/bin/env python3
"""A blind player's games in the desktop window, as Orca speaks them.

    orca_window_test.py CASE SCRIPTED_GAME

Runs SCRIPTED_GAME (every new game hides the number given) under a private
Xvfb and session bus with Orca reading it in German (screen_reader.py);
keys are real X key events, and each step waits until Orca has said what
the player must hear. CASE:

  lost  the menu named as it opens and a game begun by Alt+S, E; an entry
        corrected with Alt+N; Return and Space after the third digit, which
        must not clear it; the help box read once and nothing of it or of
        the message said again as it closes; a game lost with the same hint
        nine times over, each judgement heard, the loss naming the number
        digit by digit, and never once before.
  won   a game begun from the menu by mouse and won by keys, by halving the
        range with every hint heard; it takes all ten attempts.

Prints what was heard, a line per utterance.
"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from screen_reader import ScreenReader, missing, stop  # noqa: E402
from xsession import XSession  # noqa: E402

CAPTION = "Tessimo Version 1.0"
PATIENCE_S = 30
# What the portrait of each digit shows, by digit.
PORTRAITS = ["Königin", "König", "Pirat", "Koch", "Astronaut", "Zauberer", "Clown", "Ritter",
             "Forscherin", "Cowboy"]
# The help text, as Orca says it in sentences.
HELP_FIRST = "Um das Spiel zu starten klick auf Spiel - Neu Starten."
HELP_MIDDLE = "Der Zahlenwert steht unter jedem Bild."
HELP_LAST = "Viel Spaß Punkt Punkt Punkt"


class Player:
    """Keys and what they made Orca say, step by step."""

    def __init__(self, reader):
        self.reader = reader

    def press(self, keys, expected):
        """Presses keys and waits until `expected` is heard; the mark before the keys."""
        before = self.reader.wait_quiet()
        self.reader.key(*keys)
        self.reader.wait_heard(expected, before)
        return before

    def enter(self, digits):
        """Types three digits, each heard as the portrait in its slot."""
        for slot, digit in enumerate(digits, 1):
            self.press([digit], f"Feld {slot}: {PORTRAITS[int(digit)]}")

    def judge(self, digits, expected):
        self.enter(digits)
        return self.press(["alt+o"], expected)

    def heard(self, since=0, until=None):
        return self.reader.heard(since, until)


def start_game(reader, game, hidden):
    process = subprocess.Popen([game, str(hidden)], env=dict(reader.env, QT_QPA_PLATFORM="xcb"))
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             f"^{CAPTION}$"], env=reader.env, check=True, timeout=PATIENCE_S,
                            capture_output=True, text=True).stdout.split()[0]
    # No window manager: the keys go where xdotool puts the focus.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=reader.env, check=True)
    reader.wait_heard("Feld 1: Titelbild", 0, what="the title picture, focused")
    return process


def where(env, role, name):
    """The centre of the object of the game's that AT-SPI knows by role and name."""
    import atspi_test
    for node in atspi_test.tree(env):
        if node[1] == role and node[2] == name:
            return node[4]
    raise AssertionError(f"no {role} {name!r} in the game's accessibility tree")


def click(env, role, name):
    x, y = where(env, role, name)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], env=env,
                   check=True)


def said_number(utterances, hidden):
    """The utterances that give the hidden number away, as digits however spaced."""
    pattern = re.compile(r"\s*".join(str(hidden)))
    return [u for u in utterances if pattern.search(u)]


def lost(player, faults):
    reader = player.reader
    player.press(["alt+s"], "Menü Spiel")
    player.press(["e"], "Und...los!!!")
    player.press(["1"], "Feld 1: König")
    player.press(["2"], "Feld 2: Pirat")
    player.press(["alt+n"], "Eingabe gelöscht")
    player.enter("999")
    # The focus stays where the digits went: Return and Space press nothing.
    third = reader.mark()
    player.press(["Return"], "Enter")
    player.press(["space"], "Leerzeichen")
    player.press(["alt+o"], "kleiner!!! Versuch 2")
    if "Eingabe gelöscht" in [u.rstrip(".") for u in player.heard(third)]:
        faults.append(f"Return or Space cleared the entry: {player.heard(third)}")

    opened = player.press(["alt+h"], HELP_LAST)
    closed = player.press(["Return"], "Feld 1: leer")
    box = player.heard(opened, closed)
    for sentence in (HELP_FIRST, HELP_MIDDLE, HELP_LAST):
        if [u.strip() for u in box].count(sentence) != 1:
            faults.append(f"the help box should be read once: {sentence!r} in {box}")
    after = player.heard(closed)
    if any("kleiner" in u or "Zahl" in u or "Bild." in u and "Spiel" in u for u in after):
        faults.append(f"closing the help box said again: {after}")

    for attempt in range(3, 11):
        player.judge("999", f"kleiner!!! Versuch {attempt}")
    end = player.judge("999", "Vorbei...!!! Die Zahl war : 4 0 7")
    early = said_number([u.text for u in reader.utterances()[:end]], 407)
    if early:
        faults.append(f"the hidden number was said before the loss notice: {early}")


def won(player, faults):
    reader = player.reader
    # "Spiel", then "Neu Starten", both by mouse.
    before = reader.mark()
    click(reader.env, "menu item", "Spiel")
    reader.wait_heard("Menü Spiel", before)
    before = reader.wait_quiet()
    click(reader.env, "menu item", "Neu Starten")
    reader.wait_heard("Und...los!!!", before)
    low, high = 0, 999
    for attempt in range(1, 11):
        guess = (low + high) // 2
        mark = reader.mark()
        if guess == 683:
            player.judge(f"{guess:03}", f"Ja, richtig!!! Du hast {attempt} Versuch(e) gebraucht.")
            return
        judged = re.compile(f"(größer|kleiner)!!! Versuch {attempt + 1}\\.")
        player.judge(f"{guess:03}", judged)
        hint = [u for u in player.heard(mark) if judged.fullmatch(u.strip())][-1]
        if hint.startswith("größer"):
            low = guess + 1
        else:
            high = guess - 1
    faults.append("ten attempts did not find 683")


CASES = {"lost": (407, lost), "won": (683, won)}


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
            play(Player(reader), faults)
        finally:
            print("\n".join(reader.heard()))
            stop(process)
    if faults:
        sys.exit("faults:\n" + "\n".join(faults))
    print("ok")


if __name__ == "__main__":
    main()
