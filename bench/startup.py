#!/usr/bin/python3
"""Start-up wall time, peak RSS and heap of the game against the floor program.

Runs the shipped programs as they are, under one Xvfb with a session bus, each
until its window's first paint, seen from outside (tests/first_paint.py: the
first drawing on the screen, reported by the X DAMAGE extension), in pairs:
every round runs the game and the floor back to back, the order swapped from
round to round. The wall time runs from just before the exec to the moment the
first paint reaches the X server, and the peak RSS is the program's then;
afterwards its window is closed. The heap is measured in runs of its own under
valgrind's memcheck: the bytes in use once the first paint is on the screen,
as memcheck counts them when the program is then ended with SIGTERM.
Prints the medians, and the median of the rounds' ratios game/floor with its
quartiles and range.

    bench/startup.py [BUILD_DIR] [--rounds N] [--warmup N] [--heap-rounds N]
"""
import argparse
import os
import re
import shutil
import statistics
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
import first_paint  # noqa: E402
from xsession import XSession  # noqa: E402

MIB = 1024.0 * 1024.0
IN_USE = re.compile(r"in use at exit: ([\d,]+) bytes")


def programs(build):
    found = {
        "game": os.path.join(build, "window", "tessimo"),
        "floor": os.path.join(build, "bench", "tessimo_floor"),
    }
    for exe in found.values():
        if not os.access(exe, os.X_OK):
            sys.exit(f"not built: {exe}")
    return found


def run_once(exe, env):
    """Wall time in ms from exec to the first paint, and the peak RSS in KiB then."""
    run = first_paint.run([exe], env)
    if not run.ok:
        sys.exit(f"{exe}: {run.fault}\n{run.stderr}")
    return run.seconds * 1e3, run.peak_rss_kib


def heap_once(exe, env):
    """Bytes in use once the first paint is on the screen, as memcheck counts them."""
    run = first_paint.run(["valgrind", "--tool=memcheck", "--leak-check=no", exe], env,
                          timeout=300, terminate=True)
    found = IN_USE.findall(run.stderr)
    if not run.ok or len(found) != 1:
        sys.exit(f"{exe} under memcheck: {run.fault or 'no heap summary'}\n{run.stderr[-2000:]}")
    return int(found[0].replace(",", ""))


def quartiles(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return q[0], q[1], q[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "default"))
    parser.add_argument("--rounds", type=int, default=150, help="counted rounds (game + floor)")
    parser.add_argument("--warmup", type=int, default=5, help="uncounted rounds first")
    parser.add_argument("--heap-rounds", type=int, default=3,
                        help="runs of each under memcheck (0: no heap figure)")
    args = parser.parse_args()
    exes = programs(args.build)
    if args.heap_rounds and shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed (tools/setup installs it)")

    samples = {name: [] for name in exes}
    heaps = {name: [] for name in exes}
    with XSession() as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        for i in range(args.warmup + args.rounds):
            order = ["game", "floor"] if i % 2 == 0 else ["floor", "game"]
            for name in order:
                result = run_once(exes[name], env)
                if i >= args.warmup:
                    samples[name].append(result)
        for _ in range(args.heap_rounds):
            for name, exe in exes.items():
                heaps[name].append(heap_once(exe, env))

    game, floor = samples["game"], samples["floor"]
    ratios = [g[0] / f[0] for g, f in zip(game, floor)]
    print(f"start-up to the first paint, {args.rounds} paired rounds under one Xvfb (medians)")
    print(f"{'':8}{'wall ms':>10}{'peak RSS MiB':>14}{'heap MiB':>10}")
    for name, runs in samples.items():
        wall = statistics.median(r[0] for r in runs)
        rss = statistics.median(r[1] for r in runs) / 1024.0
        heap = f"{statistics.median(heaps[name]) / MIB:10.2f}" if heaps[name] else f"{'-':>10}"
        print(f"{name:8}{wall:10.1f}{rss:14.2f}{heap}")
    low, mid, high = quartiles(ratios)
    rss_ratio = statistics.median(g[1] for g in game) / statistics.median(f[1] for f in floor)
    print(f"wall time game/floor: median of the rounds' ratios {mid:.3f} "
          f"(quartiles {low:.3f}-{high:.3f}, range {min(ratios):.3f}-{max(ratios):.3f})")
    print(f"peak RSS game/floor: {rss_ratio:.3f}")
    if args.heap_rounds:
        more = (statistics.median(heaps["game"]) - statistics.median(heaps["floor"])) / MIB
        spread = {n: f"{min(h):,}-{max(h):,}" for n, h in heaps.items()}
        print(f"heap in use: game {more:+.2f} MiB ({args.heap_rounds} run(s) each under memcheck; "
              f"game {spread['game']}, floor {spread['floor']} bytes)")


if __name__ == "__main__":
    main()
