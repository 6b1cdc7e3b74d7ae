"""Headless Chromium for the page's tests and benchmarks, through Debian's
chromium-driver and python3-selenium.

    with Browser() as b:
        b.open(path)          # file:// or http:// address
        b.js("return 1 + 1")

Every run gets a new, empty profile that is removed afterwards, and the
browser is told not to talk to any server of its own.
"""
import json
import os
import pathlib
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))  # tests/
import waiting  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# How long one step may take on a slow, busy machine before a test gives up.
PATIENCE_S = 30.0

FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--window-size=800,600", "--hide-scrollbars",
]


class Browser:
    def __init__(self, scale=1, extra_flags=(), log_network=False):
        self.scale = scale
        self.extra_flags = list(extra_flags)
        self.log_network = log_network
        self.driver = None
        self._profile = None

    def __enter__(self):
        self._profile = tempfile.mkdtemp(prefix="tessimo-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in FLAGS + self.extra_flags + [
                f"--user-data-dir={self._profile}", f"--force-device-scale-factor={self.scale}"]:
            options.add_argument(flag)
        if self.log_network:  # DevTools events, read with network_log()
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        return self

    def __exit__(self, *exc):
        if self.driver:
            self.driver.quit()
        if self._profile:
            shutil.rmtree(self._profile, ignore_errors=True)
        return False

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def requests(self):
        """The addresses of the requests made since the last call (needs log_network)."""
        out = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                out.append(message["params"]["request"]["url"])
        return out

    def open(self, address):
        self.driver.get(address)

    def wait_for(self, condition, what="a condition"):
        """Polls `condition` (a function or a script returning truthy) until it holds."""
        check = (lambda: self.js(condition)) if isinstance(condition, str) else condition
        value = waiting.wait_for(check, PATIENCE_S, interval=0.01)
        if not value:
            raise AssertionError(f"timed out waiting for {what}")
        return value
