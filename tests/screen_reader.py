"""Orca, the screen reader, for tests: Debian's orca reading German on a
private X session, its speech written to a file by speech-dispatcher.

    with XSession() as session, ScreenReader(session.env) as reader:
        game = subprocess.Popen([...], env=reader.env)    # started as the player would
        start = reader.mark()
        reader.key("alt+o")                                # a real X key event (xdotool)
        reader.wait_heard("größer!!! Versuch 2", start)    # within a deadline

Everything is private to one run: a German locale made with localedef,
a speech-dispatcher whose one output module appends each utterance to the
file, Orca's settings in a new directory (orca -u), HOME and the XDG
directories in the run's own folder. Nothing of the machine's is changed.

Speech is heard, not merely sent: the output module writes "S <text>" when
it starts an utterance and "E" a moment later, when it has spoken it. Orca
cancels what is being said when it says something new (a focus change, a
key echo); the module is then stopped and writes no "E", and the test
counts that utterance as cut off, as the player would hear it.

Orca refuses to start while another process of the user is named "orca"
(another test, a player's own Orca). Each test here has its own bus and
session, so the run starts Orca through its own launcher, /usr/bin/orca,
with that one check left out and under its own process name.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
from waiting import wait_for  # noqa: E402

SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's, with pyatspi and gi for Orca
ORCA = "/usr/bin/orca"
LOCALE = "de_DE.UTF-8"
PATIENCE_S = 30  # for any one utterance on a slow, busy machine
SPOKEN_S = 0.1  # how long an utterance takes to be heard before anything may cut it off
HOLD_S = 0.06  # how long a finger holds a key down
QUIET_S = 2  # the longest an utterance takes to be heard, at most
READY = "Bildschirmleser an"  # what Orca says once it runs

# speech-dispatcher's one output module: each utterance into the file.
SPEECHD_CONF = """\
LogDir "{dir}/log"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "de"
AudioOutputMethod "alsa"
"""
# $DATA is substituted once, and quoted by the module for the shell.
MODULE_CONF = """\
GenericExecuteSynth "printf 'S %s\\\\n' \\'$DATA\\' >> {speech} && sleep {spoken} && echo E >> {speech}"
GenericMaxChunkLength 100000
GenericDelimiters ""
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
DefaultVoice "de"
"""
# The module opens a sound device it never uses: ALSA's null device.
ASOUNDRC = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"

# Orca's own launcher without its check for other Orcas (see above).
LAUNCHER = """
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", sys.argv[1])
loading = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(loading)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(launcher.main())
"""


def missing():
    """What this machine lacks to run the screen reader, or None."""
    for program in (ORCA, "/usr/bin/speech-dispatcher", "/usr/bin/localedef",
                    "/usr/bin/xdotool", SYSTEM_PYTHON):
        if not os.access(program, os.X_OK):
            return f"{program} is not installed (tools/setup test installs it)"
    if not os.path.exists("/usr/share/i18n/locales/de_DE"):
        return "the locale sources are not installed (locales; tools/setup test)"
    return None


class Utterance:
    def __init__(self, text):
        self.text = text
        self.heard = False

    def says(self, expected):
        """Whether this is `expected` (a text, or a compiled pattern for all of it): as
        Orca ends a sentence with "." where it has no mark of its own, and says
        an object's name before its role ("Feld 1: König Bild.")."""
        text = self.text.strip()
        if isinstance(expected, re.Pattern):
            return expected.fullmatch(text) is not None
        return text in (expected, expected + ".") or text.startswith(expected + " ")

    def __repr__(self):
        return repr(self.text) + ("" if self.heard else " (cut off)")


class ScreenReader:
    def __init__(self, session_env):
        self._session_env = session_env
        self._dir = None
        self._speechd = None
        self._orca = None
        self.env = None  # for the programs Orca is to read
        self.speech = None  # the speech file

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        self._dir = tempfile.mkdtemp(prefix="tessimo-orca-")
        home = os.path.join(self._dir, "home")
        os.makedirs(os.path.join(self._dir, "speechd", "modules"))
        os.makedirs(os.path.join(self._dir, "log"))
        os.makedirs(home)
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write(ASOUNDRC)
        # A German locale of the run's own: glibc finds it through LOCPATH.
        locales = os.path.join(self._dir, "locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(locales, LOCALE)],
                       check=True, capture_output=True, timeout=PATIENCE_S)
        self.speech = os.path.join(self._dir, "speech.txt")
        open(self.speech, "w").close()
        with open(os.path.join(self._dir, "speechd", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(dir=self._dir))
        with open(os.path.join(self._dir, "speechd", "modules", "file.conf"), "w") as f:
            f.write(MODULE_CONF.format(speech=self.speech, spoken=SPOKEN_S))
        socket = os.path.join(self._dir, "speechd.sock")
        self.env = dict(self._session_env, LANG=LOCALE, LANGUAGE="de", LC_ALL=LOCALE,
                        LOCPATH=locales, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        GSETTINGS_BACKEND="memory",
                        SPEECHD_ADDRESS=f"unix_socket:{socket}")
        self._speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0",
             "--config-dir", os.path.join(self._dir, "speechd"),
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--pid-file", os.path.join(self._dir, "speechd.pid")],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(socket), PATIENCE_S, interval=0.05):
            raise RuntimeError("speech-dispatcher did not start")
        self._orca = subprocess.Popen(
            [SYSTEM_PYTHON, "-c", LAUNCHER, ORCA, "--user-prefs", os.path.join(self._dir, "prefs")],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self._dir, "log", "orca.txt"), "w"))
        self.wait_heard(READY, 0, what="Orca to start")

    def __exit__(self, *exc):
        for process in (self._orca, self._speechd):
            if process:
                cleanup.stop(process)
        self._orca = self._speechd = None
        if self._dir:
            shutil.rmtree(self._dir, ignore_errors=True)
            self._dir = None
        return False

    def utterances(self):
        """Everything Orca has said so far, in order."""
        said = []
        with open(self.speech, encoding="utf-8") as f:
            for line in f.read().split("\n"):
                if line.startswith("S "):
                    said.append(Utterance(line[2:]))
                elif line == "E" and said:
                    said[-1].heard = True
                elif said and line:  # a line break within an utterance
                    said[-1].text += "\n" + line
        return said

    def mark(self):
        """Where the speech stands now: pass it to wait_heard and heard."""
        return len(self.utterances())

    def heard(self, since=0, until=None):
        """What was heard from mark `since` on (to mark `until`), cut off utterances left out."""
        return [u.text for u in self.utterances()[since:until] if u.heard]

    def wait_heard(self, expected, since, what=None):
        """Waits until `expected` is heard after mark `since` and returns the mark
        after it; fails the test with the speech so far if it never is."""
        def found():
            said = self.utterances()
            for i in range(since, len(said)):
                if said[i].heard and said[i].says(expected):
                    return i + 1
            return None

        at = wait_for(found, PATIENCE_S, interval=0.02)
        if at is None:
            raise AssertionError(f"waited in vain for {what or repr(expected)}; "
                                 f"Orca said since: {self.utterances()[since:]}")
        return at

    def wait_quiet(self):
        """Waits until what Orca has begun to say is heard, so that the next key
        does not cut it off, for a moment at most (an utterance Orca cut off
        itself never ends); the mark then."""
        wait_for(lambda: not self.utterances() or self.utterances()[-1].heard, QUIET_S,
                 interval=0.02)
        return self.mark()

    def key(self, *keys):
        """Presses keys one after the other as a player does, as X key events
        (xdotool's names, "alt+s" for Alt held while S is pressed), each held
        down for a moment: xdotool's own `key` lets go at once, faster than
        any finger, and on a busy machine Qt and Orca then lose the Alt now
        and then."""
        for combo in keys:
            names = combo.split("+")
            command = ["xdotool"]
            for name in names:
                command += ["keydown", name]
            command += ["sleep", str(HOLD_S)]
            for name in reversed(names):
                command += ["keyup", name]
            subprocess.run(command, env=self.env, check=True, timeout=PATIENCE_S)


# Prints the centre of the first showing object of a role and name, in any
# application, as JSON (null for none); run by Debian's Python, with pyatspi.
WHERE = """
import json, sys, pyatspi
role, name = sys.argv[1:3]
def find(node, depth):
    if node is None or depth > 60:
        return None
    try:
        if node.getRoleName() == role and node.name == name \\
                and node.getState().contains(pyatspi.STATE_SHOWING):
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return [box.x + box.width // 2, box.y + box.height // 2]
        for child in node:
            found = find(child, depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None
print(json.dumps(find(pyatspi.Registry.getDesktop(0), 0)))
"""


def click(env, role, name):
    """Clicks the object that AT-SPI knows by role and name, where it shows it."""
    def found():
        out = subprocess.run([SYSTEM_PYTHON, "-c", WHERE, role, name], env=env,
                             capture_output=True, text=True, timeout=PATIENCE_S).stdout
        return json.loads(out) if out.strip() else None

    place = wait_for(found, PATIENCE_S, interval=0.2)
    if place is None:
        raise AssertionError(f"no {role} {name!r} showing to click")
    subprocess.run(["xdotool", "mousemove", "--sync", str(place[0]), str(place[1]), "click", "1"],
                   env=env, check=True, timeout=PATIENCE_S)

