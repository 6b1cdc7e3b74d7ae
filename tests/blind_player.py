"""A blind player at the game, for the Orca tests of both editions: keys
pressed one step at a time, each step waiting until Orca has said what the
player must hear (screen_reader.py), and the game's own words as literals.
"""
import re

# What the portrait of each digit shows, by digit.
PORTRAITS = ["Königin", "König", "Pirat", "Koch", "Astronaut", "Zauberer", "Clown", "Ritter",
             "Forscherin", "Cowboy"]
# Sentences of the help text as Orca says them.
HELP_FIRST = "Um das Spiel zu starten klick auf Spiel - Neu Starten."
HELP_MIDDLE = "Der Zahlenwert steht unter jedem Bild."
HELP_LAST = "Viel Spaß Punkt Punkt Punkt"  # Orca reads the "..."
GREETING = "Und...los!!!"
MENU = "Spiel Menü"  # as Orca names a menu
CLEARED = "Eingabe gelöscht"


def hint(attempt):
    """What a wrong guess makes Orca say: the hint and the attempt to come."""
    return re.compile(f"(größer|kleiner)!!! Versuch {attempt}\\.?")


def win(attempts):
    return f"Ja, richtig!!! Du hast {attempts} Versuch(e) gebraucht."


def judged(attempt):
    """What the judgement of attempt (1..9) makes Orca say, right or wrong."""
    return re.compile(f"{hint(attempt + 1).pattern}|{re.escape(win(attempt))}")


LOSS = re.compile(r"Vorbei\.\.\.!!! Die Zahl war : (\d) (\d) (\d)\.?")


def number_said(utterances, number):
    """The utterances that give `number` (0..999) away, its three digits
    together or spaced."""
    pattern = re.compile(r"\s*".join(f"{number:03}"))
    return [u for u in utterances if pattern.search(u)]


def before_loss(reader):
    """Everything Orca said, cut off or not, before it said that the game was lost."""
    said = []
    for utterance in reader.utterances():
        if utterance.text.startswith("Vorbei"):
            break
        said.append(utterance.text)
    return said


class Player:
    def __init__(self, reader):
        self.reader = reader

    def press(self, keys, expected, what=None):
        """Presses keys once Orca is quiet and waits until `expected` is heard;
        the mark before the keys."""
        before = self.reader.wait_quiet()
        self.reader.key(*keys)
        self.reader.wait_heard(expected, before, what)
        return before

    def enter(self, digits):
        """Types digits, each heard as the portrait in its slot."""
        for slot, digit in enumerate(digits, 1):
            self.press([digit], f"Feld {slot}: {PORTRAITS[int(digit)]}")

    def judge(self, digits, expected):
        """Enters digits and judges them; the mark before "&OK"."""
        self.enter(digits)
        return self.press(["alt+o"], expected)

    def said(self, since, pattern):
        """The last utterance heard from `since` on that is all of `pattern`."""
        heard = [u.strip() for u in self.reader.heard(since)]
        return [u for u in heard if pattern.fullmatch(u)][-1]

    def halve(self, faults, first_attempt=1):
        """Wins a game by halving the range of numbers with each hint heard."""
        low, high = 0, 999
        for attempt in range(first_attempt, 11):
            guess = (low + high) // 2
            mark = self.judge(f"{guess:03}", judged(attempt))
            said = self.said(mark, judged(attempt))
            if said.startswith("Ja"):
                return guess
            if said.startswith("größer"):
                low = guess + 1
            else:
                high = guess - 1
        faults.append("ten attempts did not find the number")
        return None

    def help_box(self, faults, last, back):
        """Opens the help box and closes it with Return: its text heard once,
        ending with `last`; nothing of it or of the message line said again
        once the focus is `back`."""
        opened = self.press(["alt+h"], last, "the end of the help box")
        closed = self.press(["Return"], back, "the focus back in the game")
        settled = self.reader.wait_quiet()
        box = [u.strip() for u in self.reader.heard(opened, closed)]
        for sentence in (HELP_FIRST, HELP_MIDDLE):
            if sum(u.count(sentence) for u in box) != 1:
                faults.append(f"the help box should be read once: {sentence!r} in {box}")
        after = self.reader.heard(closed, settled)
        again = [u for u in after if "Spiel" in u or "!!!" in u or "Versuch" in u]
        if again:
            faults.append(f"closing the help box said again: {again}")
