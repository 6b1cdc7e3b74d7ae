"""Debian's Chromium as a blind player runs it with Orca: a window on the
test's own X session (not headless), its accessibility on, a new empty
profile, and none of its own traffic to the network.

    with Chromium(reader.env, page_address) as chromium:
        ...
"""
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))  # tests/
import cleanup  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
# As tests/web/browser.py tells Chromium not to talk to its servers, with the
# window shown and its accessibility on from the start.
FLAGS = [
    "--force-renderer-accessibility", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--no-default-browser-check", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--password-store=basic",
    "--window-position=0,0", "--window-size=800,600",
]


class Chromium:
    def __init__(self, env, address):
        self._env = env
        self._address = address
        self._profile = None
        self._process = None

    def __enter__(self):
        self._profile = tempfile.mkdtemp(prefix="tessimo-chromium-")
        flags = FLAGS + [f"--user-data-dir={self._profile}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        # A group of its own, so that its helpers end with it, and the run's
        # guard kills what is left of it however the test ends.
        self._process = subprocess.Popen([CHROMIUM] + flags + [self._address], env=self._env,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, start_new_session=True)
        cleanup.own_group(self._process.pid)
        return self

    def __exit__(self, *exc):
        if self._process:
            cleanup.stop(self._process)  # the browser, which ends its helpers
            try:  # any helper left of its group
                os.killpg(self._process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self._process = None
        if self._profile:
            shutil.rmtree(self._profile, ignore_errors=True)
            self._profile = None
        return False
