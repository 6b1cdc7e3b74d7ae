#!/usr/bin/python3
"""A window nobody plays with uses no CPU: once shown, the program's threads
are not woken at all (no timers, no polling, no blinking cursor).

    idle_test.py PROGRAM [WINDOW_NAME]

Starts PROGRAM under a private Xvfb, waits until its window is mapped, lets
the start-up's own events drain (no switch for a whole second), then sums the voluntary and involuntary
context switches of all its threads over five seconds. The sum must be 0.
"""
import glob
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
from waiting import wait_for  # noqa: E402
from xsession import XSession  # noqa: E402

SETTLE_S = 1.0       # this long without a switch counts as settled ...
SETTLE_LIMIT_S = 25  # ... waited for at most this long on a busy machine
MEASURE_S = 5.0


def switches(pid):
    """Context switches per thread id, from /proc/PID/task/*/status."""
    counts = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        tid = int(status.split("/")[4])
        try:
            with open(status) as f:
                fields = dict(line.split(":", 1) for line in f if "ctxt_switches" in line)
        except FileNotFoundError:  # the thread ended while we read
            continue
        counts[tid] = sum(int(v) for v in fields.values())
    return counts


def settle(pid):
    """Waits until the start-up's events are handled: no switch for SETTLE_S."""
    seen = {"counts": switches(pid), "since": time.monotonic()}

    def quiet():
        counts = switches(pid)
        if counts != seen["counts"]:
            seen.update(counts=counts, since=time.monotonic())
        return time.monotonic() - seen["since"] >= SETTLE_S

    if wait_for(quiet, SETTLE_LIMIT_S) is None:
        sys.exit(f"the game never went quiet: it kept switching for {SETTLE_LIMIT_S} s")


def main():
    program = sys.argv[1]
    name = sys.argv[2] if len(sys.argv) > 2 else "Tessimo"
    with XSession() as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        game = subprocess.Popen([program], env=env)
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", name],
                           env=env, check=True, timeout=20, stdout=subprocess.DEVNULL)
            settle(game.pid)
            before = switches(game.pid)
            time.sleep(MEASURE_S)
            after = switches(game.pid)
            alive = game.poll() is None
        finally:
            cleanup.stop(game)
    if not alive:
        sys.exit(f"{program} ended while idle (status {game.returncode})")
    woken = {tid: after.get(tid, 0) - before.get(tid, 0) for tid in before.keys() | after.keys()}
    print(f"{len(after)} threads, context switches over {MEASURE_S:.0f} s idle: "
          + ", ".join(f"{tid}: {n}" for tid, n in sorted(woken.items())))
    if before.keys() != after.keys():
        sys.exit(f"threads came or went while idle: {sorted(before)} -> {sorted(after)}")
    if sum(woken.values()) != 0:
        sys.exit(f"woke up {sum(woken.values())} times while nobody played")


if __name__ == "__main__":
    main()
