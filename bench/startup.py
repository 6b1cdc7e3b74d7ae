#!/usr/bin/env python3
"""Start-up wall time, peak RSS and heap of the game against the floor program.

Runs both under one Xvfb with a session bus, each until its window's first
paint (TESSIMO_EXIT_AFTER_FIRST_PAINT=1), in pairs: every round runs the game
and the floor back to back, the order swapped from round to round. The wall
time runs from just before the exec to the moment the first paint has been
drawn and flushed, and the heap is what is in use then, both as the program
reports them (TESSIMO_REPORT_FIRST_PAINT=1); the peak RSS is the whole run's.
Prints the medians, and the median of the rounds' ratios game/floor with its
quartiles and range.

    bench/startup.py [BUILD_DIR] [--rounds N] [--warmup N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from xsession import XSession  # noqa: E402

MIB = 1024.0 * 1024.0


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
    """Wall time in ms from exec to first paint, peak RSS in KiB, heap in use in bytes."""
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    report = [line.split() for line in err.splitlines() if line.startswith("first-paint ")]
    if proc.returncode != 0 or len(report) != 1:
        sys.exit(f"{exe} ended with {proc.returncode} and no first-paint report:\n{err}")
    painted, heap = int(report[0][1]), int(report[0][2])
    return (painted - start) / 1e6, usage.ru_maxrss, heap


def quartiles(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return q[0], q[1], q[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build", "default"))
    parser.add_argument("--rounds", type=int, default=150, help="counted rounds (game + floor)")
    parser.add_argument("--warmup", type=int, default=5, help="uncounted rounds first")
    args = parser.parse_args()
    exes = programs(args.build)

    samples = {name: [] for name in exes}
    with XSession() as session:
        env = dict(session.env, TESSIMO_EXIT_AFTER_FIRST_PAINT="1", TESSIMO_REPORT_FIRST_PAINT="1",
                   QT_QPA_PLATFORM="xcb")
        for i in range(args.warmup + args.rounds):
            order = ["game", "floor"] if i % 2 == 0 else ["floor", "game"]
            for name in order:
                result = run_once(exes[name], env)
                if i >= args.warmup:
                    samples[name].append(result)

    game, floor = samples["game"], samples["floor"]
    ratios = [g[0] / f[0] for g, f in zip(game, floor)]
    print(f"start-up to the first paint, {args.rounds} paired rounds under one Xvfb (medians)")
    print(f"{'':8}{'wall ms':>10}{'peak RSS MiB':>14}{'heap MiB':>10}")
    for name, runs in samples.items():
        wall = statistics.median(r[0] for r in runs)
        rss = statistics.median(r[1] for r in runs) / 1024.0
        heap = statistics.median(r[2] for r in runs) / MIB
        print(f"{name:8}{wall:10.1f}{rss:14.2f}{heap:10.2f}")
    low, mid, high = quartiles(ratios)
    rss_ratio = statistics.median(g[1] for g in game) / statistics.median(f[1] for f in floor)
    heap_more = (statistics.median(g[2] for g in game) - statistics.median(f[2] for f in floor)) / MIB
    print(f"wall time game/floor: median of the rounds' ratios {mid:.3f} "
          f"(quartiles {low:.3f}-{high:.3f}, range {min(ratios):.3f}-{max(ratios):.3f})")
    print(f"peak RSS game/floor: {rss_ratio:.3f}; heap in use: game {heap_more:+.2f} MiB")


if __name__ == "__main__":
    main()
