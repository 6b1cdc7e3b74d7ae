#!/usr/bin/python3
"""Instructions to the first paint, game against floor: a figure that does not
depend on how busy the machine is.

Runs the shipped game and the floor program as they are under valgrind's
callgrind, one after the other under one Xvfb with a session bus, each until
its window's first paint: callgrind dumps its count on entry to Qt's
QBackingStore::flush(), which a widget window calls first once its first
paint has been drawn, to put it on the screen; then the program is killed.
Every thread and every library counts, from the first instruction of the
dynamic loader on.
Prints both counts and the ratio game/floor. Reports only; fails only if a
program does not reach its first paint.

    bench/instructions.py [BUILD_DIR] [--rounds N] [--goal RATIO]
"""
import argparse
import glob
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from startup import programs  # noqa: E402
from waiting import wait_for  # noqa: E402
from xsession import XSession  # noqa: E402

MARK = "QBackingStore::flush*"
PATIENCE_S = 300  # a start-up under callgrind on a slow, busy machine


def totals(dump):
    """The count a finished dump file gives; None while it is not all written."""
    try:
        with open(dump) as f:
            for line in f:
                if line.startswith("totals:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        pass
    return None


def count(exe, env, out_dir):
    """Instructions from exec to MARK, as callgrind's first dump gives them."""
    prefix = os.path.join(out_dir, os.path.basename(exe))
    for old in glob.glob(prefix + ".out*"):
        os.remove(old)
    dump = prefix + ".out.1"  # the dump at MARK
    with tempfile.TemporaryFile("w+") as log:
        proc = subprocess.Popen(
            ["valgrind", "--tool=callgrind", f"--dump-before={MARK}",
             f"--callgrind-out-file={prefix}.out", exe],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        wait_for(lambda: totals(dump) is not None or proc.poll() is not None, PATIENCE_S)
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)  # nothing after the mark is wanted
        proc.wait()
        count = totals(dump)
        log.seek(0)
        if count is None:
            sys.exit(f"{exe} under callgrind ended with {proc.returncode} before its first "
                     f"paint:\n{log.read()[-2000:]}")
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "default"))
    parser.add_argument("--rounds", type=int, default=1, help="runs of each program")
    parser.add_argument("--goal", type=float, default=0.0,
                        help="also say whether the ratio is within this (0: do not say)")
    args = parser.parse_args()
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed (tools/setup installs it)")
    exes = programs(args.build)

    counts = {name: [] for name in exes}
    with XSession() as session, tempfile.TemporaryDirectory(prefix="tessimo-cg-") as out_dir:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        for _ in range(args.rounds):
            for name, exe in exes.items():
                counts[name].append(count(exe, env, out_dir))

    print(f"instructions to the first paint (callgrind, {args.rounds} run(s) each, median)")
    medians = {name: statistics.median(c) for name, c in counts.items()}
    for name, c in counts.items():
        spread = f"  ({min(c):,}-{max(c):,})" if len(c) > 1 else ""
        print(f"{name:8}{medians[name]:>16,.0f}{spread}")
    ratio = medians["game"] / medians["floor"]
    print(f"{'ratio':8}{ratio:16.3f}")
    if args.goal:
        print(f"goal {args.goal:.2f}: {'met' if ratio <= args.goal else 'NOT met'}")


if __name__ == "__main__":
    main()
