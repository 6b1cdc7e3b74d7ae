"""What the Python tests share: a fault they report, a check, a wait that
fails naming what it waited for, the modules a test needs, the expected
texts, and the main of a test file whose cases ctest runs one at a time.

    testing.run_case(CASES)  # argv: CASE PROGRAM; CASES maps a name to fn(program)

A test runs under the suite's one interpreter (CMake's TESSIMO_TEST_PYTHON,
Debian's python3, which has the python3-* modules of tools/packages/).
"""
import functools
import importlib
import json
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import cleanup  # noqa: E402
import waiting  # noqa: E402

PATIENCE_S = 30  # for any one step on a slow, busy machine
SKIPPED = 77  # the status ctest's SKIP_RETURN_CODE names


class Fault(Exception):
    """What the program under test did wrong; the test ends naming it."""


def expect(condition, text):
    if not condition:
        raise Fault(text)


def wait_for(done, what, timeout=PATIENCE_S):
    """done()'s first true value, tried again and again; a Fault naming what
    was waited for once timeout seconds have passed without one."""
    value = waiting.wait_for(done, timeout, interval=0.05)
    if not value:
        raise Fault(f"gave up waiting for {what}")
    return value


def facts():
    """The figures and texts of tests/literal_form.h, as tests/web/page_facts.cpp
    prints them (the program TESSIMO_FACTS names); a fresh copy each call."""
    return json.loads(_printed(os.environ["TESSIMO_FACTS"]))


@functools.cache
def _printed(program):
    return subprocess.run([program], capture_output=True, text=True, check=True).stdout


def exactly(text):
    """A pattern for xdotool's --name that matches text alone."""
    return "^" + re.escape(text) + "$"


def require(**packages):
    """Skips the test (status 77) unless every module named imports; each is
    named with the Debian package that brings it: require(Xlib="python3-xlib")."""
    for module, package in packages.items():
        try:
            importlib.import_module(module)
        except ImportError:
            print(f"{module} is missing from {sys.executable}: "
                  f"{package} is not installed (tools/setup installs it)")
            sys.exit(SKIPPED)


def run_case(cases):
    """Runs the case argv names against the program argv names; exits with its fault."""
    case, program = sys.argv[1], os.path.abspath(sys.argv[2])
    cleanup.guard()
    try:
        cases[case](program)
    except Fault as fault:
        sys.exit(f"{case}: {fault}")
    print(f"{case}: ok")
