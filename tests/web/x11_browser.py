"""The browser of browser.py in a window of its own on a private X server,
for keys that a keyboard layout types: `setxkbmap` sets the server's layout,
and xdotool sends real key events (XTEST) by the keys' numbers, the places
of the keys, which the browser turns into characters as that layout has them.

    with X11Browser() as b:       # TESSIMO_BROWSER's engine, Chromium if none
        b.layout("-layout", "ru")
        b.type_keys("alt+39")      # Alt and the key where QWERTY has S

Chromium runs without --headless there, as a headless one takes no layout;
WebKitGTK's MiniBrowser is already on an Xvfb of its own (browser.py). Openbox
gives the browser's window the keyboard focus.
"""
import os
import subprocess

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService

import browser
import cleanup
from xsession import XSession, window_manager


class X11Browser(browser.Browser):
    def _start_chromium(self):
        self._session = XSession("1024x768x24").__enter__()
        self._manager = window_manager(self._session.env)
        self._manager.__enter__()
        options = webdriver.ChromeOptions()
        options.binary_location = browser.CHROMIUM
        for flag in [f for f in browser.FLAGS if f != "--headless"] + self.extra_flags + [
                f"--user-data-dir={self._profile}", f"--force-device-scale-factor={self.scale}"]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self._service = ChromeService(browser.CHROMEDRIVER, env=self._session.env,
                                      popen_kw={"process_group": 0})
        self.driver = webdriver.Chrome(service=self._service, options=options)
        cleanup.own_group(self._service.process.pid)

    def _x(self, *command):
        return subprocess.run(command, env=self._session.env, capture_output=True, text=True,
                              check=True, timeout=browser.PATIENCE_S).stdout

    def layout(self, *setxkbmap):
        """The X server's keyboard layout from now on, e.g. ("-layout", "us", "-variant", "dvorak")."""
        self._x("setxkbmap", *setxkbmap)

    def type_keys(self, *keys):
        """Real key presses and releases, one after the other, at the focused
        window: xdotool's key names ("Escape", "alt+39") or key numbers."""
        self._x("xdotool", "key", "--delay", "20", *keys)
