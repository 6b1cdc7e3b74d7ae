#!/usr/bin/python3
"""A new version deployed while the site is in use, as README says: `rsync -a
--delete` into the folder a host serves under a sub-path, which deletes the
old version's files first and then copies the new one's in the order of
their names (index.html and sw.js before the program). The deploy is played
step by step in the order rsync gives (its dry run), with loads between the
steps by a returning visitor, who has a second tab open, and by first-time
visitors. No page and no kept cache ever holds files of two versions; the
open tab keeps playing its version, whose files are gone from the host; the
first load at which the host holds all of the new version plays it, and
once the open tab is closed only its cache is left. The new version is the site put together again by the page's
own assembler (the command the build ran) from a program with one more
custom section and two portraits a pixel different."""
import collections
import fnmatch
import hashlib
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image

import pixels
from browser import ENGINE, Browser
from game_page import GAME_IN, PAGE, GamePage, eventually
from site_test import ASYNC, SITE, SUB_PATH, every_portrait, later, needed
from static_server import StaticServer, described

MAKE_PAGE = os.environ.get("TESSIMO_MAKE_PAGE", "build/web/make_page_command.txt")
ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
CHANGED_PORTRAITS = (7, 9)  # none of them in the splash view

# Every cache of the origin: of the addresses given, each it holds and the
# SHA-256 of its body. (Looked up by name: opening a cache the worker has just
# deleted would make it again.)
CACHES = ASYNC % """caches.keys().then(names => Promise.all(names.map(name => Promise.all(
  arguments[0].map(a => caches.match(a, {cacheName: name}).then(r => r && r.arrayBuffer()
    .then(body => crypto.subtle.digest('SHA-256', body))
    .then(d => [a, [...new Uint8Array(d)].map(b => b.toString(16).padStart(2, '0')).join('')]))))
  .then(entries => [name, Object.fromEntries(entries.filter(e => e))]))))"""

# The state of a registration's newest worker (installing, waiting or
# active, which may still be activating) once the browser has settled it
# (activated or redundant), as a promise; null for no worker.
SETTLE = """(r => { const w = r && (r.installing || r.waiting || r.active);
  return w && new Promise(done => {
    const seen = () => w.state === 'activated' || w.state === 'redundant';
    w.addEventListener('statechange', () => seen() && done(w.state)); if (seen()) done(w.state);
  });
})"""

# Once the browser has settled the worker it may be installing: its state then.
SETTLED = ASYNC % ("navigator.serviceWorker.getRegistration().then(r => %s(r) || 'none')" % SETTLE)

# The browser's check for a new worker, made now, and settled: the state then.
UPDATED = ASYNC % ("navigator.serviceWorker.getRegistration().then(r => r.update().then(() => %s(r)))" % SETTLE)

# The page's worker registered, as the page does, and settled: its state then.
REGISTERED = ASYNC % ("navigator.serviceWorker.register('sw.js').then(%s)" % SETTLE)

# The worker the document began under, kept to look at later. Firefox sends a
# page's requests past every worker at times when a new worker takes over
# during that load (seen on a busy machine): its worker is then redundant.
FIRST_WORKER = "window.tessimoTestWorker = navigator.serviceWorker.controller;"
LEFT_BY_ITS_WORKER = "const w = window.tessimoTestWorker; return w !== null && w.state === 'redundant';"

# What the page loaded: its script and every resource.
LOADED = """return [document.querySelector('script[src]').src,
  performance.getEntriesByType('resource').map(e => e.name)];"""

# The addresses of the pictures the page's style sheet names, each fetched: its body's SHA-256.
PICTURES = ASYNC % """Promise.all([...document.styleSheets].flatMap(s => [...s.cssRules])
  .map(r => r.style && r.style.backgroundImage).filter(u => u && u.startsWith('url('))
  .map(u => new URL(u.slice(5, -2), document.baseURI).href)
  .map(url => fetch(url).then(r => r.ok ? r.arrayBuffer() : null)
    .then(b => b && crypto.subtle.digest('SHA-256', b))
    .then(d => [url, d && [...new Uint8Array(d)].map(b => b.toString(16).padStart(2, '0')).join('')])))"""


def digests(folder):
    return {f.name: hashlib.sha256(f.read_bytes()).hexdigest() for f in folder.iterdir()}


def content_named(name):
    """A file named by its content (name.HASH.ext), which no other version shares."""
    parts = name.split(".")
    return len(parts) == 3 and len(parts[1]) == 10


def with_custom_section(wasm, name, data):
    def leb(n):
        out = bytearray()
        while True:
            out.append((n & 0x7F) | (0x80 if n > 0x7F else 0))
            n >>= 7
            if not n:
                return bytes(out)
    payload = leb(len(name)) + name + data
    return wasm + b"\0" + leb(len(payload)) + payload


def next_version(tmp):
    """The site built again, with the build's own command, from a changed program and pictures."""
    command = pathlib.Path(MAKE_PAGE).read_text(encoding="utf-8").splitlines()
    assets = tmp / "assets"
    for part in ("portraits", "tiles", "icon"):
        shutil.copytree(ASSETS / part, assets / part)
    for digit in CHANGED_PORTRAITS:
        path = assets / f"portraits/portrait-{digit}.bmp"
        with Image.open(path) as image:
            image = image.convert("RGB")
        image.putpixel((0, 0), tuple(255 - c for c in image.getpixel((0, 0))))
        image.save(path)
    wasm = [a for a in command if a.endswith(".wasm")]
    replaced = {str(ASSETS): str(assets), str(PAGE): str(tmp / PAGE.name), str(SITE): str(tmp / "site"),
                **{w: str(tmp / "next.wasm") for w in wasm}}
    for argument in replaced:
        assert command.count(argument) == 1, (argument, command)
    (tmp / "next.wasm").write_bytes(with_custom_section(
        pathlib.Path(wasm[0]).read_bytes(), b"tessimo-next", b"the next version"))
    subprocess.run([replaced.get(a, a) for a in command], check=True)
    return tmp / "site"


def rsync_steps(deletion, source, target):
    """What `rsync -a DELETION` does, in its order, as steps between which a
    visitor may load the site: each new file, and the deletions in one go
    (which --delete makes first, --delete-after last); a copy of a file the
    target holds already (its time alone differs) goes with the step before it."""
    dry = subprocess.run(["rsync", "-a", deletion, "--dry-run", "--itemize-changes",
                          f"{source}/", f"{target}/"], capture_output=True, text=True, check=True).stdout
    steps = []
    for line in dry.splitlines():
        change, name = line.split(None, 1)
        if change == "*deleting":
            action = ("delete", name)
            together = steps and steps[-1][-1][0] == "delete"
        elif change.startswith(">f"):
            action = ("copy", name)
            together = steps and (target / name).exists() and \
                (target / name).read_bytes() == (source / name).read_bytes()
        else:
            continue  # the folder itself
        if together:
            steps[-1].append(action)
        else:
            steps.append([action])
    return steps


def play_step(step, source, target):
    for action, name in step:
        if action == "delete":
            (target / name).unlink()
        else:  # as rsync does: a temporary file beside it, renamed over it
            temporary = target / f".{name}.part"
            shutil.copy2(source / name, temporary)
            os.replace(temporary, target / name)


class Deploy(unittest.TestCase):
    def setUp(self):
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="tessimo-deploy-"))
        self.served = self.tmp / "served"
        shutil.copytree(SITE, self.served)
        self.new = next_version(self.tmp / "next")
        self.versions = {"old": digests(SITE), "new": digests(self.new)}
        self.server = StaticServer(self.served, SUB_PATH)
        self.browser = Browser().__enter__()
        self.visitor = Browser().__enter__()  # first-time visitors, each on an address of its own

    def tearDown(self):
        self.visitor.__exit__(None, None, None)
        self.browser.__exit__(None, None, None)
        self.server.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def name(self, url, address):
        name = url.split("?")[0][len(address):]
        return name or "index.html"

    def version_of_page(self, b, address):
        """The version the page runs; it fails where it loaded a file of another."""
        script, loaded = b.js(LOADED)
        script = self.name(script, address)
        version = next(v for v, files in self.versions.items() if script in files)
        foreign = [n for n in map(lambda u: self.name(u, address), loaded)
                   if content_named(n) and n not in self.versions[version]]
        self.assertEqual(foreign, [], f"the page of the {version} version loaded these")
        return version

    def caches(self, b, address):
        """The version each cache is of; fails on a cache that holds files of
        two versions, or not all that its version needs, unless it belongs to a
        worker still installing, which fills it or deletes it."""
        def whole():
            self.assertIn(b.js_async(SETTLED), ("activated", "redundant", "none"))
            out = {}
            known = sorted({"./" if n == "index.html" else n for v in self.versions.values() for n in v})
            for cache, entries in b.js_async(CACHES, known):
                entries = {"index.html" if n == "./" else n: digest for n, digest in entries.items()}
                of = [v for v, files in self.versions.items()
                      if all(files.get(n) == d for n, d in entries.items())
                      and all(n in entries for n in files if needed(n))]
                self.assertEqual(len(of), 1, f"{cache} holds {sorted(entries)}")
                out[cache] = of[0]
            return out
        return eventually(whole, "every cache to hold one version whole")

    def reload(self, b, address):
        b.open(address)
        b.wait_for(GAME_IN, "the game to start")
        return self.version_of_page(b, address)

    def first_visit(self):
        """A first-time visitor at this moment: its page runs one version (it
        starts where that version's files are all there), and the worker it
        gets keeps that or another version whole, or nothing."""
        with StaticServer(self.served, SUB_PATH) as server:
            b = self.visitor
            b.open(server.address)
            b.wait_for("return document.readyState === 'complete'", "the page")
            self.assertIn(b.js_async(REGISTERED), ("activated", "redundant"))
            version = self.version_of_page(b, server.address)
            if all((self.served / n).exists() for n in self.versions[version] if needed(n)):
                b.wait_for(GAME_IN, "the game")
                self.assertEqual(self.version_of_page(b, server.address), version)
            self.caches(b, server.address)

    def test_a_deploy_as_readme_says(self):
        self.deploy("--delete")

    def test_a_deploy_that_deletes_the_old_files_last(self):
        self.deploy("--delete-after")

    def deploy(self, deletion):
        b, address = self.browser, self.server.address
        if ENGINE == "firefox":
            b.on_new_document(FIRST_WORKER)
        page = GamePage(b, address)
        page.load()
        b.wait_for("return navigator.serviceWorker.controller !== null", "the worker")
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")
        second = b.driver.current_window_handle
        GamePage(b, address).load()
        self.assertEqual(self.version_of_page(b, address), "old")
        b.driver.switch_to.window(first)
        self.assertEqual(self.reload(b, address), "old")

        steps = rsync_steps(deletion, self.new, self.served)
        print("\nrsync's steps:", *(" ".join(f"{a} {n}" for a, n in step) for step in steps), sep="\n  ")
        self.assertEqual(steps[0 if deletion == "--delete" else -1][0][0], "delete")
        copied = [name for step in steps for action, name in step if action == "copy"]
        self.assertLess(copied.index("index.html"), copied.index("sw.js"))
        self.assertLess(copied.index("sw.js"), next(i for i, n in enumerate(copied) if n.endswith(".wasm")))
        reloads = []  # where in the log each step's reload begins
        left = set()  # the steps whose page its worker left during the load (Firefox)
        for step in steps:
            play_step(step, self.new, self.served)
            reloads.append(len(self.server.log))
            with self.subTest(step=step):
                # The new version from the first load at which the host holds all it needs.
                whole = all((self.served / n).exists() for n in self.versions["new"] if not later(n))
                version = self.reload(b, address)
                if ENGINE == "firefox" and b.js(LEFT_BY_ITS_WORKER):
                    left.add(len(reloads) - 1)
                self.assertEqual(version, "new" if whole else "old")
                self.caches(b, address)
                self.first_visit()
        check = subprocess.run(["rsync", "-a", deletion, "--itemize-changes", f"{self.new}/",
                                f"{self.served}/"], capture_output=True, text=True, check=True).stdout
        self.assertEqual([line for line in check.splitlines() if not line.startswith(".d")], [])

        # The last load found the new version; once its worker is in (the
        # browser's own check for it, made now: Chromium puts it off while
        # loads follow each other), it took over, and no file it had was
        # fetched again, but by a page whose worker Firefox replaced during its load.
        self.assertEqual(b.js_async(UPDATED), "activated")
        self.assertIn("new", self.caches(b, address).values())
        same = {n for n, d in self.versions["new"].items() if self.versions["old"].get(n) == d}
        if left:
            print(f"\nthe steps whose page its worker left during the load: {sorted(left)}")
        ends = reloads[1:] + [len(self.server.log)]
        # (Of such a load, the requests made by a fetch(): the workers' own.)
        worked = [a for i, (start, end) in enumerate(zip(reloads, ends))
                  for a in self.server.log[start:end] if i not in left or a.dest == "empty"]
        fetched = collections.Counter(a.path[len(SUB_PATH):] for a in worked)
        self.assertEqual({n: k for n, k in fetched.items() if n in same and not later(n)}, {},
                         (sorted(left), described(worked, SUB_PATH)))

        # The open tab plays on with its version's pictures, gone from the host.
        b.driver.switch_to.window(second)
        self.assertEqual(self.version_of_page(b, address), "old")
        gone = [n for n in self.versions["old"] if not (self.served / n).exists()]
        self.assertTrue([n for n in gone if fnmatch.fnmatch(n, f"portrait-{CHANGED_PORTRAITS[0]}.*")], gone)
        old_tab = GamePage(b, address)
        every_portrait(old_tab)
        pictures = dict(b.js_async(PICTURES))
        self.assertEqual({self.name(u, address): d for u, d in pictures.items()},
                         {n: self.versions["old"][n] for n in map(lambda u: self.name(u, address), pictures)})
        if ENGINE == "chromium":  # the old portraits of the changed digits, for a person to see
            old_tab.enter("".join(map(str, CHANGED_PORTRAITS)))
            old_tab.expect(neu=True)
            pixels.keep(b.screenshot(), "deploy-open-tab-old-version")
        b.driver.close()
        b.driver.switch_to.window(first)

        for reload in range(3):
            self.assertEqual(self.reload(b, address), "new", f"reload {reload + 1}")
        b.wait_for(lambda: list(self.caches(b, address).values()) == ["new"], "the new version's cache alone")


if __name__ == "__main__":
    unittest.main()
