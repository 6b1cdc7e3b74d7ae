#!/usr/bin/python3
"""A browser test that fails, and one that hangs until ctest's timeout kills
it, leave nothing behind: no process (the driver, the browser and its helper
processes; for WebKitGTK its Xvfb, openbox and session bus) and nothing in the
temporary folder (profiles, runtime folders, an X server's lock and socket).

The two run as ctest runs any test: under a real ctest, each with a TIMEOUT,
this file in the role of the test (`leftovers_test.py fail|hang`). Both start
the browser as the suite's tests did before they cleaned up after
themselves: in setUpClass, with no cleanup asked for if what follows fails.
Nothing is taken from the clean-up's own book-keeping: this process is the
subreaper of whatever they start, so anything that outlives them comes back
to it as its child; ctest's session is searched as well; and their temporary
folder must end empty.
"""
import ctypes
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))  # tests/
import cleanup  # noqa: E402
import waiting  # noqa: E402
from browser import ENGINE, PATIENCE_S, Browser  # noqa: E402
from game_page import GamePage  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36
HANG_TIMEOUT_S = 40  # ctest's TIMEOUT for the hanging test: its browser is long up by then
NOTES = "TESSIMO_LEFTOVERS_NOTES"  # where the two tests say how far they came


class Careless(unittest.TestCase):
    """The test ctest runs: a browser started, then a failure or a hang."""

    @classmethod
    def setUpClass(cls):
        mode = os.environ["TESSIMO_LEFTOVERS_MODE"]
        cls.browser = Browser().__enter__()
        GamePage(cls.browser).load()
        session = getattr(cls.browser, "_session", None)  # WebKitGTK's private X server
        note = pathlib.Path(os.environ[NOTES]) / mode
        note.write_text(session.env["DISPLAY"] if session else "", encoding="utf-8")
        if mode == "hang":
            threading.Event().wait()  # until ctest's timeout
        raise AssertionError("failed in setUpClass, with the browser up")

    def test_nothing(self):
        pass


CTEST_FILE = """add_test(fail [==[{python}]==] [==[{me}]==])
set_tests_properties(fail PROPERTIES TIMEOUT 300 ENVIRONMENT TESSIMO_LEFTOVERS_MODE=fail)
add_test(hang [==[{python}]==] [==[{me}]==])
set_tests_properties(hang PROPERTIES TIMEOUT {hang} ENVIRONMENT TESSIMO_LEFTOVERS_MODE=hang)
"""


def processes():
    """pid: (parent, session, command) of every running process."""
    found = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rpartition(")")[2].split()
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        if fields[0] not in "ZX":
            found[int(pid)] = (int(fields[1]), int(fields[3]), command)
    return found


def reap():
    """Collects the children that ended (what came back to this process and died)."""
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                return
        except ChildProcessError:
            return


class NothingLeft(unittest.TestCase):
    def test_a_failing_and_a_timed_out_browser_test_leave_nothing_behind(self):
        cleanup.guard()
        # Whatever outlives the two comes back to this process.
        ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        ctest = os.environ.get("TESSIMO_CTEST", "ctest")
        # Short names: sockets lie in folders in the temporary folder, and a
        # socket's path has room for 107 bytes.
        work = pathlib.Path(tempfile.mkdtemp(prefix="lo-"))
        temp, notes, tests = work / "t", work / "notes", work / "ctest"
        for folder in (temp, notes, tests):
            folder.mkdir()
        (tests / "CTestTestfile.cmake").write_text(CTEST_FILE.format(
            python=sys.executable, me=os.path.abspath(__file__), hang=HANG_TIMEOUT_S))
        env = dict(os.environ, TMPDIR=str(temp), **{NOTES: str(notes)})
        env.pop(cleanup.RUN, None)  # as ctest starts a test: in no run yet
        run = subprocess.Popen([ctest, "--test-dir", str(tests), "-j2", "--output-on-failure"],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, start_new_session=True)
        output = run.communicate(timeout=HANG_TIMEOUT_S + 4 * PATIENCE_S)[0]
        session = run.pid
        self.assertRegex(output, r"fail \.+\*\*\*Failed", output)
        self.assertRegex(output, r"hang \.+\*\*\*Timeout", output)
        for mode in ("fail", "hang"):
            self.assertTrue((notes / mode).exists(), f"the {mode} test's browser never came up")
        displays = [(notes / mode).read_text(encoding="utf-8") for mode in ("fail", "hang")]
        # A killed Xvfb's socket (with -displayfd it takes no lock file); a server
        # of another test may have taken the name up meanwhile.
        x_sockets = [f"/tmp/.X11-unix/X{d[1:]}" for d in displays if d]
        self.assertEqual(len(x_sockets), 2 if ENGINE == "webkit" else 0, displays)

        def left():
            reap()
            me = os.getpid()
            return {pid: command for pid, (parent, sid, command) in processes().items()
                    if parent == me or sid == session} or \
                sorted(str(p.relative_to(temp)) for p in temp.iterdir()) or \
                [path for path in x_sockets if cleanup.dead(path)]

        # The guardians come back here and end once their test's leftovers are gone.
        if waiting.wait_for(lambda: not left(), PATIENCE_S, interval=0.1) is None:
            self.fail(f"left behind: {left()}\nctest said:\n{output}")
        print(output)


if __name__ == "__main__":
    if "TESSIMO_LEFTOVERS_MODE" in os.environ:
        unittest.main(defaultTest="Careless", argv=sys.argv[:1] + ["-v"])
    else:
        unittest.main(defaultTest="NothingLeft")
