"""Firefox ESR (Debian's firefox-esr) for the page's tests, headless, driven
through WebDriver BiDi, the protocol it speaks itself on
--remote-debugging-port (no geckodriver: python3-websocket is the client).

`Firefox` is a browser.Browser, so the tests use it as they use the other
engines; its `driver` takes the few Selenium WebDriver calls the tests make
(ActionChains' actions, scripts, find_element(...).click()) and sends them as
BiDi commands. Every run gets a new, empty profile (firefox_profile.py) under
a HOME of its own, and Firefox talks to no server. It runs in a process group
of its own, which is killed on the way out with whatever Firefox left in it
(cleanup.guard() sees to the rest, also when the test is killed).
"""
import base64
import contextlib
import io
import json
import os
import pathlib
import shutil
import signal
import subprocess
import tempfile
import time

import websocket
from PIL import Image
from selenium.common.exceptions import JavascriptException, NoSuchElementException, TimeoutException
from selenium.webdriver.remote.command import Command

import browser
import cleanup
import firefox_profile
import waiting

FIREFOX = "/usr/bin/firefox-esr"

# What a new page is shown in until a test gives it another viewport.
VIEWPORT = (800, 600)

class BiDiError(RuntimeError):
    pass


class Element:
    """An element the page handed out, by its BiDi reference."""

    def __init__(self, driver, shared_id):
        self.driver = driver
        self.shared_id = shared_id

    def __eq__(self, other):
        return isinstance(other, Element) and other.shared_id == self.shared_id

    def __hash__(self):
        return hash(self.shared_id)

    def click(self):
        """A mouse click on the element's middle, as a hand makes it."""
        origin = {"type": "element", "element": {"sharedId": self.shared_id}}
        self.driver.perform([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                              "actions": [{"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
                                          {"type": "pointerDown", "button": 0},
                                          {"type": "pointerUp", "button": 0}]}])


class Driver:
    """The WebDriver BiDi session, answering the part of Selenium's WebDriver
    that the tests call."""

    def __init__(self, address):
        self.socket = websocket.create_connection(address, suppress_origin=True,
                                                  timeout=browser.PATIENCE_S)
        self.last = 0
        self.events = []
        self.script_timeout = 30.0
        self.context = None

    def command(self, method, params=None, timeout=None):
        self.last += 1
        self.socket.send(json.dumps({"id": self.last, "method": method, "params": params or {}}))
        deadline = time.monotonic() + (timeout or browser.PATIENCE_S)
        while True:
            self.socket.settimeout(max(0.01, deadline - time.monotonic()))
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise TimeoutException(f"Firefox did not answer {method} in time") from None
            if message.get("type") == "event":
                self.events.append(message)
            elif message.get("id") == self.last:
                if message["type"] == "error":
                    raise BiDiError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]

    # Scripts, as Selenium's execute_script and execute_async_script run them:
    # a function body, its arguments in `arguments`, in the page's own realm.
    def call(self, declaration, args, timeout=None):
        answer = self.command("script.callFunction", {
            "functionDeclaration": declaration, "arguments": [self.value(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": True, "resultOwnership": "none"},
            timeout)
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise JavascriptException(f"{details.get('text')}\n{declaration[:200]}")
        return self.python(answer["result"])

    def execute_script(self, script, *args):
        return self.call(f"function () {{\n{script}\n}}", args)

    def execute_async_script(self, script, *args):
        body = ("function () { const args = [...arguments]; return new Promise(done => {"
                f" args.push(done); (function () {{\n{script}\n}}).apply(this, args); }}); }}")
        return self.call(body, args, self.script_timeout)

    def set_script_timeout(self, seconds):
        self.script_timeout = seconds

    def value(self, x):
        """A Python value as a BiDi script argument."""
        if x is None:
            return {"type": "null"}
        if isinstance(x, bool):
            return {"type": "boolean", "value": x}
        if isinstance(x, (int, float)):
            return {"type": "number", "value": x}
        if isinstance(x, str):
            return {"type": "string", "value": x}
        if isinstance(x, Element):
            return {"sharedId": x.shared_id}
        if isinstance(x, (list, tuple)):
            return {"type": "array", "value": [self.value(v) for v in x]}
        if isinstance(x, dict):
            return {"type": "object", "value": [[str(k), self.value(v)] for k, v in x.items()]}
        raise TypeError(f"no script value for {x!r}")

    def python(self, r):
        """A script's result, as Selenium gives it: elements as elements,
        objects as dicts, arrays and sets as lists."""
        kind, value = r["type"], r.get("value")
        if kind in ("undefined", "null"):
            return None
        if kind == "number" and isinstance(value, str):
            return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"),
                    "-Infinity": float("-inf")}[value]
        if kind in ("string", "number", "boolean"):
            return value
        if kind == "bigint":
            return int(value)
        if kind in ("array", "set", "nodelist", "htmlcollection"):
            return [self.python(v) for v in value or []]
        if kind in ("object", "map"):
            return {(k if isinstance(k, str) else self.python(k)): self.python(v) for k, v in value or []}
        if kind == "node":
            return Element(self, r["sharedId"])
        return None  # a function, a window, a promise...

    # Input: Selenium's ActionChains send the W3C actions, which BiDi takes as they are.
    def execute(self, command, params=None):
        if command == Command.W3C_ACTIONS:
            return self.perform(params["actions"])
        if command == Command.W3C_CLEAR_ACTIONS:
            return self.command("input.releaseActions", {"context": self.context})
        raise NotImplementedError(f"Firefox's driver here has no {command}")

    def perform(self, actions):
        for source in actions:
            for action in source["actions"]:
                if isinstance(action.get("origin"), Element):  # ActionChains' move_to_element
                    action["origin"] = {"type": "element", "element": {"sharedId": action["origin"].shared_id}}
        self.command("input.performActions", {"context": self.context, "actions": actions})

    # Tabs, as Selenium's window handles: each a BiDi browsing context.
    @property
    def switch_to(self):
        return self

    @property
    def window_handles(self):
        return [c["context"] for c in self.command("browsingContext.getTree", {"maxDepth": 0})["contexts"]]

    @property
    def current_window_handle(self):
        return self.context

    def new_window(self, kind="tab"):
        self.context = self.command("browsingContext.create", {"type": kind})["context"]

    def window(self, handle):
        self.command("browsingContext.activate", {"context": handle})
        self.context = handle

    def close(self):
        self.command("browsingContext.close", {"context": self.context})

    def find_element(self, by, value):
        if by != "id":
            raise NotImplementedError(f"find_element by {by}")
        found = self.execute_script("return document.getElementById(arguments[0])", value)
        if found is None:
            raise NoSuchElementException(f"no element with id {value!r}")
        return found


class Firefox(browser.Browser):
    """A browser.Browser in Firefox ESR: browser.Browser() hands over to it."""

    def __init__(self, scale=1, extra_flags=(), log_network=False, engine="firefox"):
        super().__init__(scale, extra_flags, log_network, "firefox")
        self._process = None

    def __enter__(self):
        cleanup.guard()
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        home = pathlib.Path(tempfile.mkdtemp(prefix="tessimo-firefox-"))
        self._profile = str(home)
        profile = home / "profile"
        profile.mkdir()
        (home / "tmp").mkdir()
        firefox_profile.write(profile)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(HOME=str(home), TMPDIR=str(home / "tmp"), XDG_CACHE_HOME=str(home / "cache"),
                   XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"),
                   MOZ_HEADLESS="1", MOZ_CRASHREPORTER_DISABLE="1",
                   # Firefox itself refuses every connection but to this machine.
                   MOZ_DISABLE_NONLOCAL_CONNECTIONS="1")
        self._process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", str(profile),
             "--remote-debugging-port=0", *self.extra_flags, "about:blank"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            process_group=0)
        cleanup.own_group(self._process.pid)
        # Firefox names the port it listens on in the profile.
        server = profile / "WebDriverBiDiServer.json"

        def listening():
            if self._process.poll() is not None:
                raise RuntimeError(f"Firefox ended at start with status {self._process.returncode}")
            try:
                return json.loads(server.read_text(encoding="utf-8"))["ws_port"]
            except (OSError, ValueError, KeyError):
                return None

        port = waiting.wait_for(listening, browser.PATIENCE_S, interval=0.02)
        if not port:
            raise RuntimeError("Firefox opened no WebDriver BiDi port")
        self.driver = Driver(f"ws://127.0.0.1:{port}/session")
        self.driver.command("session.new", {"capabilities": {}})
        # The window Firefox starts with never gets the focus; one opened now has it.
        first = self.driver.command("browsingContext.getTree")["contexts"][0]["context"]
        self.driver.context = self.driver.command("browsingContext.create", {"type": "window"})["context"]
        self.driver.command("browsingContext.close", {"context": first})
        if self.log_network:
            self.driver.command("session.subscribe", {"events": ["network.beforeRequestSent"]})
        self.viewport(*VIEWPORT)

    def __exit__(self, *exc):
        driver, self.driver = self.driver, None
        with contextlib.ExitStack() as steps:  # last to first, each also when one failed
            if self._profile:
                steps.callback(shutil.rmtree, self._profile, ignore_errors=True)
            if self._process:
                steps.callback(self._end_group, self._process)
            if driver:
                steps.callback(self._close, driver)
            self._profile = self._process = None
        return False

    @staticmethod
    def _close(driver):
        """Asks Firefox to end; whatever it answers, its group is ended next."""
        with contextlib.suppress(OSError, websocket.WebSocketException, TimeoutException, BiDiError):
            driver.command("browser.close", timeout=cleanup.STOP_S)
        driver.socket.close()

    @staticmethod
    def _end_group(process):
        """Firefox's end, once asked for, and then whatever is left of its group."""
        try:
            process.wait(cleanup.STOP_S)
        except subprocess.TimeoutExpired:
            pass
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()

    def cdp(self, command, params=None):
        raise NotImplementedError(f"Firefox has no DevTools protocol ({command})")

    def on_new_document(self, source):
        """Runs source in every new document of the page, before its own scripts."""
        self.driver.command("script.addPreloadScript", {
            "functionDeclaration": f"() => {{\n{source}\n}}"})

    def requests(self):
        """The addresses of the requests made since the last call (needs log_network)."""
        self.driver.command("session.status")  # every event before its answer is in
        events, self.driver.events = self.driver.events, []
        return [e["params"]["request"]["url"] for e in events
                if e["method"] == "network.beforeRequestSent"]

    def open(self, address):
        self._address = address
        self.driver.command("browsingContext.navigate", {
            "context": self.driver.context, "url": address, "wait": "complete"})

    def viewport(self, width, height, mobile=False, dpr=None):
        """Gives the page a viewport of width x height CSS px at a device pixel
        ratio (the browser's own by default), at once. Firefox emulates no
        phone: `mobile` changes nothing."""
        self.driver.command("browsingContext.setViewport", {
            "context": self.driver.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": dpr or self.scale})

    def screenshot(self):
        """What the viewport shows, as an RGB image in device pixels."""
        png = base64.b64decode(self.driver.command("browsingContext.captureScreenshot", {
            "context": self.driver.context, "origin": "viewport"})["data"])
        return Image.open(io.BytesIO(png)).convert("RGB")
