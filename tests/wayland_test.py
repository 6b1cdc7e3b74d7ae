#!/usr/bin/python3
"""The game as a native Wayland client, under a private headless Weston.

    wayland_test.py PROGRAM

Runs PROGRAM with QT_QPA_PLATFORM=wayland on an output of scale 1 and again on
one of scale 2, each time until it commits its first buffer (then it is ended,
first_paint.py), and reads the requests it sends from WAYLAND_DEBUG: one toplevel with the caption and the desktop file's
app id, minimum size equal to maximum size (a fixed size), a buffer attached
after the first configure (it maps), one window geometry throughout, and at
scale 2 a buffer of twice the size in device pixels.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import first_paint  # noqa: E402
import testing  # noqa: E402
from waiting import wait_for  # noqa: E402

CLIENT_W, CLIENT_H = 329, 193
SOCKET = "wayland-tessimo"


def start_weston(runtime, scale):
    """Weston on its own socket in runtime; its log goes to a file there, which
    nobody has to drain, and is shown when it does not come up."""
    log_path = os.path.join(runtime, "weston.log")
    with open(log_path, "wb") as log:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0",
             f"--scale={scale}", "--no-config"],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=log)
    # Generous: a busy machine starts weston slowly.
    up = wait_for(lambda: os.path.exists(os.path.join(runtime, SOCKET)) or weston.poll() is not None,
                  timeout=30)
    if up and weston.poll() is None:
        return weston
    cleanup.stop(weston)
    with open(log_path, errors="replace") as log:
        sys.exit("weston did not start: " + log.read())


def requests(log, name):
    """The arguments of every request NAME the client sent, in order, as text."""
    return re.findall(r"-> [\w]+@\d+\." + name + r"\((.*)\)$", log, re.MULTILINE)


def sizes(log, name):
    return [tuple(int(v) for v in args.split(", ")[-2:]) for args in requests(log, name)]


def check(log, scale):
    """What the client asked of the compositor; a list of faults."""
    faults = []
    if len(requests(log, "get_toplevel")) != 1:
        faults.append("not exactly one xdg_toplevel")
    if requests(log, "set_title")[-1:] != [f'"{testing.facts()["texts"]["title"]}"']:
        faults.append(f"title {requests(log, 'set_title')}")
    if requests(log, "set_app_id")[-1:] != [f'"{os.environ["TESSIMO_APP_ID"]}"']:
        faults.append(f"app id {requests(log, 'set_app_id')}")
    low, high = sizes(log, "set_min_size"), sizes(log, "set_max_size")
    if not low or low != high or len(set(low)) != 1:
        faults.append(f"not a fixed size: min {low}, max {high}")
    elif low[0][0] != CLIENT_W or low[0][1] <= CLIENT_H:
        faults.append(f"fixed size {low[0]}: not the client area with a menu bar above")
    for state in ("set_maximized", "set_fullscreen", "set_minimized"):
        if requests(log, state):
            faults.append(f"asked for {state}")
    geometry = {args.split(", ", 2)[2] for args in requests(log, "set_window_geometry")}
    if len(geometry) != 1:
        faults.append(f"window geometry not one size: {geometry}")
        return faults
    width, height = (int(v) for v in geometry.pop().split(", "))
    if low and (width < low[0][0] or height < low[0][1]):
        faults.append(f"window geometry {width}x{height} smaller than the fixed size")
    scales = [int(s) for s in requests(log, "set_buffer_scale")]
    if scales[-1:] != [scale]:
        faults.append(f"buffer scale {scales}, expected {scale}")

    # Mapped: a buffer attached and committed after the first ack_configure,
    # of the window's size in device pixels.
    acked = log.find("ack_configure(")
    created = {}
    attached = None
    for line in log[acked:].splitlines() if acked >= 0 else []:
        m = re.search(r"create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+),", line)
        if m:
            created[m.group(1)] = (int(m.group(2)), int(m.group(3)))
        m = re.search(r"-> wl_surface@\d+\.attach\(wl_buffer@(\d+),", line)
        if m:
            attached = created.get(m.group(1), "unknown")
    if acked < 0:
        faults.append("never acknowledged a configure")
    elif attached is None:
        faults.append("no buffer attached after the configure: the window did not map")
    elif attached != (width * scale, height * scale):
        faults.append(f"buffer {attached}, expected {width * scale}x{height * scale}")
    return faults


def run(program, scale):
    runtime = tempfile.mkdtemp(prefix="tessimo-wl-")
    os.chmod(runtime, 0o700)
    weston = start_weston(runtime, scale)
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET,
                   QT_QPA_PLATFORM="wayland")
        for name in ("DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
            env.pop(name, None)
        # Under the sanitizers: Qt's Wayland client leaves blocks of libwayland and of
        # the EGL driver (no symbols to suppress by) at exit. Memory errors still count.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        game = first_paint.run([program], env, timeout=30)
    finally:
        cleanup.stop(weston)
        shutil.rmtree(runtime, ignore_errors=True)
    faults = [] if game.ok else [game.fault]
    faults += check(game.stderr, scale)
    low = sizes(game.stderr, "set_min_size")
    print(f"scale {scale}: fixed size {low[-1] if low else None}, "
          f"geometry {requests(game.stderr, 'set_window_geometry')[-1:]}, "
          f"{'faults: ' + '; '.join(faults) if faults else 'ok'}")
    if faults:
        print("\n".join(line for line in game.stderr.splitlines()
                        if "wl_buffer" not in line and "wl_shm" not in line)[-4000:])
    return faults


def main():
    if not shutil.which("weston"):
        print("weston is not installed (tools/setup installs it)")
        sys.exit(77)
    cleanup.guard()
    faults = run(sys.argv[1], 1) + run(sys.argv[1], 2)
    if faults:
        sys.exit(1)


if __name__ == "__main__":
    main()
