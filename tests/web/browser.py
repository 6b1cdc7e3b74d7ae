"""The browsers for the page's tests and benchmarks, through python3-selenium:
headless Chromium (Debian's chromium-driver) and WebKitGTK, Safari's engine
(Debian's webkit2gtk-driver: its MiniBrowser on a private Xvfb); and headless
Firefox ESR through its own WebDriver BiDi (firefox.py, which this hands over to).

    with Browser() as b:          # the engine TESSIMO_BROWSER names, Chromium if none
        b.viewport(360, 740)      # the page's viewport in CSS px, before or after open
        b.open(path)              # file:// or http:// address
        b.js("return 1 + 1")
        b.screenshot()            # the viewport as an RGB image, in device pixels

Every run gets a new, empty profile that is removed afterwards, and the
browser is told not to talk to any server of its own. The driver runs in a
process group of its own, which is killed on the way out with whatever the
browser left in it (cleanup.guard() sees to the rest). Chromium is given its
viewport by emulation. WebKitGTK's window is never narrower than its toolbar,
so it shows the page in a frame of the viewport's size, which the page sees
as its viewport; without a viewport the page fills the window.
"""
import base64
import contextlib
import glob
import io
import json
import os
import pathlib
import shutil
import signal
import sys
import tempfile
import unittest
import warnings

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.remote.webdriver import WebDriver as RemoteDriver
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))  # tests/
import cleanup  # noqa: E402
import waiting  # noqa: E402
from xsession import XSession, window_manager  # noqa: E402

ENGINE = os.environ.get("TESSIMO_BROWSER", "chromium")
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKITDRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = (glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser") or ["MiniBrowser"])[0]
# How long one step may take on a slow, busy machine before a test gives up.
PATIENCE_S = 30.0

FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--window-size=800,600", "--hide-scrollbars",
]

# For checks that read what only Chromium's DevTools protocol tells.
needs_devtools = unittest.skipUnless(ENGINE == "chromium", "needs Chromium's DevTools protocol")
# For checks that run a script of their own before the page's (on_new_document):
# Chromium's DevTools and Firefox's BiDi can, WebKitGTK's WebDriver cannot.
needs_preload = unittest.skipIf(ENGINE == "webkit", "WebKitGTK runs no script before the page's")

# WebKitGTK's frame, with a strip under it whose colour a screenshot waits for.
FRAME_HOST = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body {{ margin: 0; overflow: hidden; background: #f0f; }}
iframe {{ display: block; border: 0; width: {w}px; height: {h}px; }}
#drawn {{ height: {strip}px; background: rgb(0, 0, 0); }}
</style></head><body><iframe id="viewport" src="{src}"></iframe><div id="drawn"></div></body></html>
"""
STRIP = 8


def _kill_group(service):
    """Whatever the driver's process group still holds: the browser it started."""
    try:
        os.killpg(service.process.pid, signal.SIGKILL)
    except (AttributeError, ProcessLookupError):
        pass  # never started, or nothing left


class Browser:
    def __new__(cls, *args, engine=None, **kwargs):
        if cls is Browser and (engine or ENGINE) == "firefox":
            import firefox  # a Browser of its own, which speaks WebDriver BiDi
            return super().__new__(firefox.Firefox)
        return super().__new__(cls)

    def __init__(self, scale=1, extra_flags=(), log_network=False, engine=None):
        self.engine = engine or ENGINE
        self.scale = scale
        self.extra_flags = list(extra_flags)
        self.log_network = log_network
        self.driver = None
        self._profile = None
        self._session = None
        self._manager = None
        self._service = None  # the driver, in a process group of its own
        self._frame = None  # WebKitGTK: the viewport's size while the page is in a frame
        self._address = None
        self._drawn = 0  # the strip's last colour

    @property
    def chromium(self):
        return self.engine == "chromium"

    def __enter__(self):
        cleanup.guard()
        self._profile = tempfile.mkdtemp(prefix=f"tessimo-{self.engine}-")
        try:
            if self.chromium:
                self._start_chromium()
            elif self.engine == "webkit":
                self._start_webkit()
            else:
                raise ValueError(f"no such browser: {self.engine}")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_chromium(self):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in FLAGS + self.extra_flags + [
                f"--user-data-dir={self._profile}", f"--force-device-scale-factor={self.scale}"]:
            options.add_argument(flag)
        if self.log_network:  # DevTools events, read with requests()
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self._service = ChromeService(CHROMEDRIVER, popen_kw={"process_group": 0})
        self.driver = webdriver.Chrome(service=self._service, options=options)
        cleanup.own_group(self._service.process.pid)

    def _start_webkit(self):
        # Room for a 2560 x 1440 viewport beside the toolbar; GDK_SCALE sets the pixel ratio.
        self._session = XSession(f"{2600 * self.scale}x{1600 * self.scale}x24").__enter__()
        # A window manager gives the browser's window the focus, without which
        # no element of the page is :focus.
        self._manager = window_manager(self._session.env)
        self._manager.__enter__()
        home = pathlib.Path(self._profile)
        # Skia on the CPU: its GPU painting on Mesa's software GL under Xvfb
        # crashes now and then (in swrast_dri.so), taking the page with it.
        env = dict(self._session.env, GDK_SCALE=str(self.scale), GDK_DPI_SCALE="1",
                   WEBKIT_SKIA_ENABLE_CPU_RENDERING="1",
                   HOME=str(home), XDG_CACHE_HOME=str(home / "cache"),
                   XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"))
        self._service = WebKitService(WEBKITDRIVER, env=env, popen_kw={"process_group": 0})
        self._service.start()
        cleanup.own_group(self._service.process.pid)
        options = WebKitOptions()
        # Selenium's own default capabilities for WebKitGTK name "platform", and it warns of that.
        warnings.filterwarnings("ignore", "platform is not a w3c capability", DeprecationWarning)
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = RemoteDriver(command_executor=self._service.service_url, options=options)

    def __exit__(self, *exc):
        driver, self.driver = self.driver, None
        try:
            if driver:
                driver.quit()
        finally:
            self._stop()
        return False

    def _stop(self):
        """What follows the browser's end, last to first, each also when one failed."""
        with contextlib.ExitStack() as steps:
            if self._profile:
                steps.callback(shutil.rmtree, self._profile, ignore_errors=True)
            if self._session:
                steps.callback(self._session.__exit__, None, None, None)
            if self._manager:
                steps.callback(self._manager.__exit__, None, None, None)
            if self._service:
                steps.callback(_kill_group, self._service)
                steps.callback(self._service.stop)
            self._profile = self._session = self._manager = self._service = None

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        """Runs script, which ends by calling its last argument with the result."""
        return self.driver.execute_async_script(script, *args)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def on_new_document(self, source):
        """Runs source in every new document of the page, before its own scripts."""
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def requests(self):
        """The addresses of the requests made since the last call (needs
        log_network), but for those of the browser's own pages (chrome://...),
        which it may load at any time."""
        out = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] != "Network.requestWillBeSent":
                continue
            if not message["params"].get("documentURL", "").startswith(("chrome:", "chrome-untrusted:")):
                out.append(message["params"]["request"]["url"])
        return out

    def open(self, address):
        self._address = address
        if self._frame is None:
            self.driver.get(address)
            return
        host = pathlib.Path(self._profile) / "viewport.html"
        w, h = self._frame
        host.write_text(FRAME_HOST.format(w=w, h=h, src=address, strip=STRIP), encoding="utf-8")
        self.driver.switch_to.default_content()
        self.driver.get(host.as_uri())
        self.driver.switch_to.frame(self.driver.find_element("id", "viewport"))

    def viewport(self, width, height, mobile=False, dpr=None):
        """Gives the page a viewport of width x height CSS px; an open page
        follows at once, without a reload. Chromium also takes a device pixel
        ratio (a zoom changes both) and, with `mobile`, emulates a phone's
        touch screen and its handling of the page's viewport tag. WebKitGTK
        keeps the browser's ratio, and moves a page that fills its window
        into a frame, anew."""
        if self.chromium:
            self.cdp("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": dpr or self.scale,
                "mobile": mobile})
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 1})
            return
        framed = self._frame is not None
        self._frame = (width, height)
        self.driver.switch_to.default_content()
        self._fit_window(width, height)
        if framed:
            self.js("const f = document.getElementById('viewport');"
                    "f.style.width = arguments[0] + 'px'; f.style.height = arguments[1] + 'px';",
                    width, height)
            self.driver.switch_to.frame(self.driver.find_element("id", "viewport"))
        elif self._address:
            self.open(self._address)

    def _fit_window(self, width, height):
        """WebKitGTK: a window whose page area holds the frame, and not much more."""
        rect = self.driver.get_window_rect()
        inner = self.js("return [innerWidth, innerHeight]")
        chrome_w, chrome_h = rect["width"] - inner[0], rect["height"] - inner[1]
        height += STRIP
        if inner[0] < width or inner[1] < height or inner[0] > width + 600 or inner[1] > height + 600:
            self.driver.set_window_rect(0, 0, width + chrome_w, height + chrome_h)

    def screenshot(self):
        """What the viewport shows, as an RGB image in device pixels."""
        if self.chromium:
            png = base64.b64decode(self.cdp("Page.captureScreenshot", {
                "format": "png", "optimizeForSpeed": True})["data"])
            return Image.open(io.BytesIO(png)).convert("RGB")
        if self._frame is None:
            raise RuntimeError("WebKitGTK takes screenshots of a page with a viewport (see viewport)")
        # WebKitGTK's screenshot is of the last picture it presented, which may
        # be older than the page (after the window grew, or a click): the strip
        # under the frame gets a new colour, and the picture that shows it
        # shows the page as it is now, drawn in the same pass.
        self._drawn = (self._drawn + 1) % 256
        colour = (self._drawn, 255 - self._drawn, 128)
        self.driver.switch_to.default_content()
        self.js("document.getElementById('drawn').style.background = arguments[0]",
                "rgb({}, {}, {})".format(*colour))
        self.driver.switch_to.frame(self.driver.find_element("id", "viewport"))
        w, h = self._frame[0] * self.scale, self._frame[1] * self.scale

        def painted():
            image = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
            if image.width < w or image.height < h + STRIP * self.scale:
                return None
            if image.getpixel((w // 2, h + STRIP * self.scale // 2)) != colour:
                return None
            image = image.crop((0, 0, w, h))
            corners = [image.getpixel(p) for p in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))]
            return image if (255, 0, 255) not in corners else None

        return self.wait_for(painted, "WebKitGTK to draw the page as it is")

    def wait_for(self, condition, what="a condition"):
        """Polls `condition` (a function or a script returning truthy) until it holds."""
        check = (lambda: self.js(condition)) if isinstance(condition, str) else condition
        value = waiting.wait_for(check, PATIENCE_S, interval=0.01)
        if not value:
            raise AssertionError(f"timed out waiting for {what}")
        return value
