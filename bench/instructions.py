#!/usr/bin/env python3
"""Instructions to the first paint, game against floor: a figure that does not
depend on how busy the machine is.

Runs the game and the floor program under valgrind's callgrind, one after the
other under one Xvfb with a session bus, each until its window's first paint
(TESSIMO_EXIT_AFTER_FIRST_PAINT=1). Callgrind dumps its count on entry to
tessimo_first_paint_done(), which both programs call once the first paint has
been drawn and flushed; the program's exit is not counted. Every thread and
every library counts, from the first instruction of the dynamic loader on.
Prints both counts and the ratio game/floor. Reports only; fails only if a
program does not reach its first paint.

    bench/instructions.py [BUILD_DIR] [--rounds N] [--goal RATIO]
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from startup import programs  # noqa: E402
from xsession import XSession  # noqa: E402

MARK = "tessimo_first_paint_done"


def count(exe, env, out_dir):
    """Instructions from exec to MARK, as callgrind's first dump gives them."""
    prefix = os.path.join(out_dir, os.path.basename(exe))
    for old in glob.glob(prefix + ".out*"):
        os.remove(old)
    proc = subprocess.run(
        ["valgrind", "--tool=callgrind", f"--dump-before={MARK}",
         f"--callgrind-out-file={prefix}.out", exe],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=300)
    dump = prefix + ".out.1"  # the dump at MARK; .out is what follows it
    if proc.returncode != 0 or not os.path.exists(dump):
        sys.exit(f"{exe} under callgrind ended with {proc.returncode} before its first paint:\n"
                 f"{proc.stderr[-2000:]}")
    with open(dump) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    sys.exit(f"no count in {dump}")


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
        env = dict(session.env, TESSIMO_EXIT_AFTER_FIRST_PAINT="1", QT_QPA_PLATFORM="xcb")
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
