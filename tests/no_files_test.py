#!/usr/bin/python3
"""The game reads nothing of its own from disk, writes nothing and talks to
nobody but the X server (and the session bus, should accessibility ask).

    no_files_test.py PROGRAM

Runs PROGRAM under strace until its first paint (then its window is closed,
first_paint.py), from an empty working
directory with an empty HOME, and checks every open and every connect
against the tables below: what the toolkit and the system libraries read.
"""
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import first_paint  # noqa: E402
from xsession import XSession  # noqa: E402

# Read-only paths of the toolkit and the system: libraries and plugins, fonts,
# locales, cursors and icons, X and Qt configuration, kernel information.
SYSTEM_READS = (
    "/etc/ld.so.cache", "/lib/", "/lib64/", "/usr/lib/", "/usr/lib64/", "/usr/local/lib/",
    "/etc/fonts/", "/usr/share/fonts/", "/usr/local/share/fonts", "/usr/share/fontconfig/",
    "/var/cache/fontconfig/", "/usr/share/locale/", "/usr/share/X11/", "/usr/share/icons/",
    "/usr/share/pixmaps/", "/usr/share/qt6/", "/usr/share/mime/", "/etc/xdg/",
    "/etc/localtime", "/usr/share/zoneinfo/", "/etc/gtk-3.0/",
    "/proc/", "/sys/devices/system/cpu/", "/dev/",
)
# Under HOME: the per-user configuration and caches those same libraries look up.
HOME_READS = (
    ".config/", ".cache/", ".local/share/", ".icons/", ".fonts", ".fontconfig/",
    ".Xdefaults", ".Xresources", ".Xauthority", ".XCompose",
)
# Qt looks for plugin folders beside the program too.
PLUGIN_DIRS = ("platforms", "platformthemes", "platforminputcontexts", "styles",
               "imageformats", "iconengines", "accessible", "accessiblebridge",
               "xcbglintegrations", "generic", "qt.conf")
# Where anything may be opened for writing: devices and kernel files.
WRITABLE = ("/dev/", "/proc/", "/sys/")

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")


def under(path, prefixes):
    """Whether path is one of the prefixes' folders or lies in one."""
    return path.startswith(prefixes) or (path + "/").startswith(prefixes)


CALL = re.compile(r"^(\d+)\s+(\w+)\((.*)$")
OPEN = re.compile(r'^(?:(\w+), )?"([^"]*)", ([A-Z_|]+)')


def calls(log):
    """(syscall, arguments and result) per line, with interrupted calls joined."""
    pending = {}
    for line in log.splitlines():
        m = re.match(r"^(\d+)\s+<\.\.\. (\w+) resumed>(.*)$", line)
        if m:
            pid, name, rest = m.groups()
            yield name, pending.pop(pid, "") + rest
            continue
        m = CALL.match(line)
        if not m:
            continue  # signals, exits
        pid, name, rest = m.groups()
        if rest.endswith("<unfinished ...>"):
            pending[pid] = rest[: -len("<unfinished ...>")]
        else:
            yield name, rest


def faults(log, home, cwd, program_dir, bus_path, runtime):
    """Every open or connect the tables do not allow, as text."""
    allowed_sockets = ("/tmp/.X11-unix/", bus_path, os.path.join(runtime, "at-spi/"))
    for name, args in calls(log):
        if name in ("open", "openat"):
            m = OPEN.match(args)
            if not m:
                yield f"unparsed {name}({args}"
                continue
            dirfd, path, flags = m.groups()
            if not path.startswith("/"):
                yield f"relative path: {name}({args}"
                continue
            path = os.path.normpath(path)
            if any(f in flags.split("|") for f in WRITE_FLAGS):
                if not under(path, WRITABLE):
                    yield f"opened for writing: {name}({args}"
                continue
            if path == cwd or path.startswith(cwd + "/"):
                yield f"read in the working directory: {name}({args}"
            elif path.startswith(home + "/"):
                if not under(path[len(home) + 1:], HOME_READS):
                    yield f"read in HOME: {name}({args}"
            elif path.startswith(program_dir + "/"):
                if not under(path[len(program_dir) + 1:], PLUGIN_DIRS):
                    yield f"read beside the program: {name}({args}"
            elif not under(path, SYSTEM_READS):
                yield f"read outside the system's files: {name}({args}"
        elif name == "socket":
            if not args.startswith("AF_UNIX"):
                yield f"socket other than AF_UNIX: socket({args}"
        elif name == "connect":
            m = re.search(r'sun_path=@?"([^"]*)"', args)
            if not m or not m.group(1).startswith(allowed_sockets):
                yield f"connect to other than the display or the bus: connect({args}"


def main():
    program = os.path.abspath(sys.argv[1])
    cleanup.guard()
    with tempfile.TemporaryDirectory(prefix="tessimo-home-") as home, \
         tempfile.TemporaryDirectory(prefix="tessimo-cwd-") as cwd, \
         tempfile.TemporaryDirectory(prefix="tessimo-log-") as logdir, XSession() as session:
        env = dict(session.env, HOME=home, QT_QPA_PLATFORM="xcb")
        # LeakSanitizer cannot run under ptrace; the other tests look for leaks.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        for var in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XAUTHORITY"):
            env.pop(var, None)
        log_path = os.path.join(logdir, "log")
        run = first_paint.run(["strace", "-f", "-qq", "-e", "trace=openat,open,socket,connect",
                               "-o", log_path, program], env=env, cwd=cwd, timeout=60)
        with open(log_path) as f:
            log = f.read()
        bus_path = re.search(r"path=([^,]*)", session.env["DBUS_SESSION_BUS_ADDRESS"]).group(1)
        found = list(faults(log, os.path.realpath(home), os.path.realpath(cwd),
                            os.path.dirname(program), bus_path, session.env["XDG_RUNTIME_DIR"]))
        left = os.listdir(cwd) + os.listdir(home)
    print(f"{len(log.splitlines())} calls traced")
    for fault in found:
        print(fault)
    if left:
        print(f"files left in the working directory or HOME: {left}")
    if not run.ok:
        print(f"{program}: {run.fault}")
    if found or left or not run.ok:
        sys.exit(1)


if __name__ == "__main__":
    main()
