"""A static web host on 127.0.0.1 for the page's tests and benchmarks: it
serves a folder's files under a sub-path, as a host would, and nothing else.
Like most hosts it speaks HTTP/1.1, compresses text with gzip for a browser
that accepts it, and answers a request that names the version it has (an
ETag) with 304 Not Modified; every answer says "no-cache", so a browser asks
again before it uses a file from its HTTP cache, and closes its connection,
so that nothing answers once the server is stopped. It counts what it sends: every answer, with
its path, status, the bytes of its body as sent and what the browser said it
was for (`log`: Sec-Fetch-Dest, e.g. "font" from a page, "empty" from a fetch()).

    with StaticServer(folder, "/spiele/tessimo/") as server:
        server.address            # http://127.0.0.1:PORT/spiele/tessimo/
        server.headers[...] = ... # further headers for every file, e.g. a policy
        server.log                # [Answer(path, status, size, dest), ...]
        server.reports            # Content-Security-Policy reports sent to REPORTS
        server.hold("*.wasm")     # such requests wait (a slow network) until
        server.release("*.wasm")  # this lets them through
        server.hold("*.js", 0.5)  # or until so many seconds have passed
        server.stop()             # as if the network were gone

Run as a program it serves in a process of its own (for benchmarks, whose
own loop would keep a server thread waiting), printing its address:

    static_server.py FOLDER [PREFIX]
"""
import collections
import email.utils
import fnmatch
import gzip
import hashlib
import http.server
import json
import pathlib
import socket
import sys
import threading
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".webp": "image/webp", ".png": "image/png",
         ".ico": "image/x-icon", ".woff2": "font/woff2", ".txt": "text/plain; charset=utf-8"}
# What a host compresses: not the pictures and fonts, which are compressed already.
COMPRESSED = {".html", ".js", ".css", ".wasm", ".webmanifest", ".ico", ".txt"}
# Where a browser sends its reports of policy violations (report-uri).
REPORTS = "/csp-reports"
# The longest a held request waits.
HELD_S = 60

Answer = collections.namedtuple("Answer", "path status size dest")


def described(answers, prefix):
    """Answers as (path under prefix, status, what for): for a failure's message."""
    return [(a.path[len(prefix):], a.status, a.dest) for a in answers]


class StaticServer:
    def __init__(self, folder, prefix="/", port=0):
        self.folder = pathlib.Path(folder)
        self.prefix = prefix
        self.headers = {}
        self.log = []      # every answer, in order
        self.reports = []  # the violation reports, as sent
        self.held = {}  # a pattern of paths: the event its requests wait for
        self._gzipped = {}  # a body's digest: its gzip
        self._server = self._thread = None
        self._open = set()
        self.port = port
        self.start()

    @property
    def address(self):
        return f"http://127.0.0.1:{self.port}{self.prefix}"

    @property
    def paths(self):
        """Every path asked for, in order."""
        return [answer.path for answer in self.log]

    def start(self):
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"  # a browser takes an ETag as a validator only then

            def answer(self, path, status, body=b"", headers=()):
                self.send_response(status)
                for name, value in headers:
                    self.send_header(name, value)
                if status != 304:
                    self.send_header("Content-Length", str(len(body)))
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(body)
                self.close_connection = True
                outer.log.append(Answer(path, status, len(body), self.headers.get("Sec-Fetch-Dest", "")))

            def do_GET(self):
                path = urllib.parse.urlsplit(self.path).path
                for pattern, (released, seconds) in list(outer.held.items()):
                    if fnmatch.fnmatch(path, pattern):
                        released.wait(seconds)
                file = outer.file(path)
                if file is None:
                    self.answer(path, 404)
                    return
                body = file.read_bytes()
                digest = hashlib.sha256(body).hexdigest()[:16]
                headers = [("Content-Type", TYPES.get(file.suffix, "application/octet-stream")),
                           ("Cache-Control", "no-cache"),
                           ("Last-Modified", email.utils.formatdate(file.stat().st_mtime, usegmt=True)),
                           *outer.headers.items()]
                if file.suffix in COMPRESSED:
                    headers.append(("Vary", "Accept-Encoding"))
                    if "gzip" in self.headers.get("Accept-Encoding", ""):
                        body = outer.gzipped(digest, body)
                        headers.append(("Content-Encoding", "gzip"))
                        digest += "-gzip"
                headers.append(("ETag", f'"{digest}"'))
                if f'"{digest}"' in self.headers.get("If-None-Match", ""):
                    self.answer(path, 304, headers=[h for h in headers if h[0] in ("ETag", "Cache-Control")])
                else:
                    self.answer(path, 200, body, headers)

            def do_POST(self):
                path = urllib.parse.urlsplit(self.path).path
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                if path != REPORTS:
                    self.answer(path, 404)
                    return
                outer.reports.append(json.loads(body))
                self.answer(path, 204)

            def log_message(self, *args):
                pass

        class Server(http.server.ThreadingHTTPServer):
            # The connections open, among them those a browser opened ahead
            # of any request: stopping ends them too.
            def process_request(self, request, client_address):
                outer._open.add(request)
                super().process_request(request, client_address)

            def shutdown_request(self, request):
                outer._open.discard(request)
                super().shutdown_request(request)

            def handle_error(self, request, client_address):
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(request, client_address)  # a browser hanging up is no fault

        self._server = Server(("127.0.0.1", self.port), Handler)
        self._server.daemon_threads = True
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def file(self, path):
        """The file a path names, or None."""
        if not path.startswith(self.prefix):
            return None
        file = (self.folder / path[len(self.prefix):]).resolve()
        if file.is_dir():
            file = file / "index.html"  # a folder's address is its index
        if self.folder.resolve() not in file.parents or not file.is_file():
            return None
        return file

    def hold(self, pattern, seconds=None):
        self.held[pattern] = (threading.Event(), seconds or HELD_S)

    def release(self, pattern):
        self.held.pop(pattern)[0].set()

    def gzipped(self, digest, body):
        if digest not in self._gzipped:
            self._gzipped[digest] = gzip.compress(body, 9, mtime=0)
        return self._gzipped[digest]

    def stop(self):
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            for connection in list(self._open):
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass  # closed meanwhile
            self._server = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


if __name__ == "__main__":
    server = StaticServer(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/")
    print(server.address, flush=True)
    server._thread.join()
