"""A static web host on 127.0.0.1 for the page's tests and benchmarks: it
serves a folder's files under a sub-path, as a host would, and nothing else.

    with StaticServer(folder, "/spiele/tessimo/") as server:
        server.address            # http://127.0.0.1:PORT/spiele/tessimo/
        server.stop()             # as if the network were gone

Run as a program it serves in a process of its own (for benchmarks, whose
own loop would keep a server thread waiting), printing its address:

    static_server.py FOLDER [PREFIX]
"""
import http.server
import pathlib
import sys
import threading
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".webp": "image/webp", ".png": "image/png", ".ico": "image/x-icon",
         ".woff2": "font/woff2", ".txt": "text/plain; charset=utf-8"}


class StaticServer:
    def __init__(self, folder, prefix="/", port=0):
        self.folder = pathlib.Path(folder)
        self.prefix = prefix
        self.paths = []  # every path asked for, in order
        self._server = self._thread = None
        self.port = port
        self.start()

    @property
    def address(self):
        return f"http://127.0.0.1:{self.port}{self.prefix}"

    def start(self):
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = urllib.parse.urlsplit(self.path).path
                outer.paths.append(path)
                if not path.startswith(outer.prefix):
                    self.send_error(404)
                    return
                file = (outer.folder / path[len(outer.prefix):]).resolve()
                if file.is_dir():
                    file = file / "index.html"  # a folder's address is its index
                if outer.folder.resolve() not in file.parents or not file.is_file():
                    self.send_error(404)
                    return
                body = file.read_bytes()
                self.send_response(200)
                self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(request, client_address)  # a browser hanging up is no fault

        self._server = Server(("127.0.0.1", self.port), Handler)
        self._server.daemon_threads = True
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        if self._server:
            self._server.shutdown()
            self._server.server_close()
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
