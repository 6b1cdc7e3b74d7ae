"""Nothing a test starts outlives it, however the test ends: a failure, an
exception, SIGTERM, or ctest's timeout, which kills the test's process tree
with SIGKILL and so gives it no say.

    cleanup.guard()   # once, before the test starts anything; again is a no-op

From then on:
- the test's temporary folder (TMPDIR, and so tempfile's) is a folder of its
  own, removed at the end with whatever the test and its programs left there;
- no program the test starts can leave its process tree while the test runs:
  the test is the subreaper of its descendants, so a daemon that forks away
  comes back to it, and ctest's kill reaches it;
- SIGTERM and SIGHUP end the test as Ctrl+C does, through its `finally`
  blocks and `with` statements (an exception that unittest lets through);
- what still runs of the test's programs when it exits is killed, and named;
- a guardian outside the test's process tree waits for the test to die,
  however it died, then kills what is left of its programs and removes its
  folder and the sockets it was told of where no server answers any more
  (remove_if_dead: a killed X server leaves its socket behind).

The test's programs are its descendants while it lives; after its death they
are known by TESSIMO_TEST_RUN in their environment, which they inherit from
it, or by a process group handed over with own_group (a sandboxed browser's
environment cannot be read). A program that is a test itself (xsession.py,
run by a C++ test) guards its own run unless it is already in one.
"""
import atexit
import ctypes
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

RUN = "TESSIMO_TEST_RUN"
_PR_SET_CHILD_SUBREAPER = 36
STOP_S = 10  # for a program to end once asked, on a busy machine


class Terminated(KeyboardInterrupt):
    """SIGTERM or SIGHUP came: raised where the test is, and let through by unittest."""


_run = {"pid": None, "folder": None, "guardian": None, "notes": []}


def guard():
    if _run["pid"] == os.getpid() or RUN in os.environ:
        return
    folder = tempfile.mkdtemp(prefix="tessimo-run-")
    read, write = os.pipe()  # neither end is inherited by the test's programs
    try:
        subprocess.run([sys.executable, os.path.abspath(__file__), folder], stdin=read,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       timeout=STOP_S)
    finally:
        os.close(read)
    _run.update(pid=os.getpid(), folder=folder, guardian=os.fdopen(write, "w", buffering=1))
    os.environ[RUN] = os.path.basename(folder)
    os.environ["TMPDIR"] = tempfile.tempdir = folder
    # After the guardian has gone: it must not come back to the test.
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    for number in (signal.SIGTERM, signal.SIGHUP):
        if signal.getsignal(number) == signal.SIG_DFL:
            signal.signal(number, _terminated)
    atexit.register(_at_exit)


def _note(*words):
    if _run["guardian"]:
        _run["notes"].append(words)
        _run["guardian"].write(" ".join(words) + "\n")


def remove_if_dead(path):
    """Has a server's socket outside the run's folder removed at the end if no
    server answers there by then (one that took the name up anew keeps it)."""
    _note("socket", path)


def own_group(pgid):
    """Has the process group killed at the end: a program started in a group of
    its own (process_group=0) and what it started, whose environment may be
    unreadable (a sandboxed browser's processes)."""
    _note("group", str(pgid))


def stop(process, timeout=STOP_S):
    """Asks a started program to end (SIGTERM) and waits for it; kills it if it
    does not end in time. Its status."""
    if process.poll() is None:
        process.terminate()
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
    return process.wait()


def _processes():
    """pid: (parent, group, environment or None where unreadable) of the living processes."""
    found = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rpartition(")")[2].split()
        except OSError:  # gone meanwhile
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:
            environment = None
        if fields[0] not in "ZX":
            found[int(pid)] = (int(fields[1]), int(fields[2]), environment)
    return found


def programs(mark):
    """Pids of the running processes whose environment holds mark ("NAME=VALUE")."""
    return [pid for pid, (_, _, environment) in _processes().items()
            if environment and mark.encode() in environment and pid != os.getpid()]


def _left(folder, notes, root=None):
    """The run's processes still alive: those with its mark, those in its groups
    and, while the test lives, every descendant of root (it is their subreaper)."""
    mark = f"{RUN}={os.path.basename(folder)}".encode()
    groups = {int(n[1]) for n in notes if n[0] == "group"}
    table = _processes()
    left = {pid for pid, (_, group, environment) in table.items()
            if (environment and mark in environment) or group in groups}
    parents = {root}
    while root:
        children = {pid for pid, (parent, _, _) in table.items() if parent in parents} - parents
        if not children:
            break
        parents |= children
    return sorted((left | parents) - {root, os.getpid(), None})


def dead(path):
    """Whether path is a socket that nobody listens on."""
    with socket.socket(socket.AF_UNIX) as s:
        try:
            s.connect(path)
        except ConnectionRefusedError:
            return True
        except OSError:  # not there, or not a socket
            pass
    return False


def _name(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            program = f.read().split(b"\0")[0].decode(errors="replace")
        if not program:
            with open(f"/proc/{pid}/comm") as f:
                program = f.read().strip()
        return f"{pid} {program}"
    except OSError:
        return str(pid)


def _end(folder, notes, root=None):
    """Kills what is left of the run, waits until it is gone and removes the run's
    files; the programs it killed."""
    left = _left(folder, notes, root)
    named = [_name(pid) for pid in left]
    for pid in left:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    deadline = time.monotonic() + STOP_S
    while _left(folder, notes, root) and time.monotonic() < deadline:
        try:
            os.waitpid(-1, os.WNOHANG)  # those that came back to this process
        except ChildProcessError:
            pass
        time.sleep(0.01)
    for path in (n[1] for n in notes if n[0] == "socket"):
        if dead(path):
            try:
                os.unlink(path)
            except OSError:
                pass
    # Again while a program that just ended still writes (a browser's cache index).
    while os.path.lexists(folder) and time.monotonic() < deadline:
        shutil.rmtree(folder, ignore_errors=True)
    return named


def _terminated(number, frame):
    signal.signal(signal.SIGTERM, signal.SIG_IGN)  # once: the cleanup is not to be cut short
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    raise Terminated(f"ended by signal {number}")


def _at_exit():
    if _run["pid"] != os.getpid():  # a fork of the test
        return
    left = _end(_run["folder"], _run["notes"], root=os.getpid())
    if left:
        print(f"cleanup: the test left these running, now killed: {'; '.join(left)}",
              file=sys.stderr)
    _run["guardian"].close()  # the guardian then finds nothing left to do


def _guardian(folder):
    """Runs until the test has died (its end of stdin closes), then cleans up after it."""
    if os.fork():
        os._exit(0)  # the test's subprocess.run returns; this process is the init's now
    os.setsid()
    _end(folder, [line.split() for line in sys.stdin if line.strip()])
    os._exit(0)


if __name__ == "__main__":
    _guardian(sys.argv[1])
