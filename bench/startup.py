#!/usr/bin/env python3
"""Start-up time and peak memory of the game against the floor program.

Runs both under one Xvfb with a session bus, interleaved A B A B, each until
its window's first paint (TESSIMO_EXIT_AFTER_FIRST_PAINT=1), and prints the
medians and the ratios game/floor.

    bench/startup.py [BUILD_DIR] [--runs N] [--warmup N] [--goal RATIO]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from xsession import XSession  # noqa: E402


def run_once(exe, env):
    """Wall time in ms from exec to exit, and peak RSS in KiB."""
    start = time.perf_counter()
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = (time.perf_counter() - start) * 1000.0
    proc.returncode = os.waitstatus_to_exitcode(status)
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if proc.returncode != 0:
        sys.exit(f"{exe} ended with {proc.returncode}:\n{err}")
    return wall, usage.ru_maxrss


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(here, "..", "build", "default"))
    parser.add_argument("--runs", type=int, default=25, help="counted runs of each program")
    parser.add_argument("--warmup", type=int, default=3, help="uncounted runs of each first")
    parser.add_argument("--goal", type=float, default=0.0,
                        help="fail if a median ratio game/floor is above this (0: report only)")
    args = parser.parse_args()

    programs = {
        "game": os.path.join(args.build, "window", "tessimo"),
        "floor": os.path.join(args.build, "bench", "tessimo_floor"),
    }
    for exe in programs.values():
        if not os.access(exe, os.X_OK):
            sys.exit(f"not built: {exe}")

    with XSession() as session:
        env = dict(session.env, TESSIMO_EXIT_AFTER_FIRST_PAINT="1", QT_QPA_PLATFORM="xcb")
        samples = {name: [] for name in programs}
        for i in range(args.warmup + args.runs):
            for name, exe in programs.items():  # interleaved: game, floor, game, floor ...
                wall, rss = run_once(exe, env)
                if i >= args.warmup:
                    samples[name].append((wall, rss))

    medians = {name: (statistics.median(w for w, _ in s), statistics.median(r for _, r in s))
               for name, s in samples.items()}
    print(f"{'':8}{'start-up ms':>12}{'peak RSS KiB':>14}   ({args.runs} runs each, median)")
    for name, (wall, rss) in medians.items():
        print(f"{name:8}{wall:12.1f}{rss:14.0f}")
    time_ratio = medians["game"][0] / medians["floor"][0]
    rss_ratio = medians["game"][1] / medians["floor"][1]
    print(f"{'ratio':8}{time_ratio:12.2f}{rss_ratio:14.2f}")
    if args.goal and max(time_ratio, rss_ratio) > args.goal:
        sys.exit(f"above the goal of {args.goal:.2f} x the floor")


if __name__ == "__main__":
    main()
