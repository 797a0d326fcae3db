"""The development server on its own: it serves only its folder, answers every request it
cannot read, chooses the compressed copies the client accepts, and no connection held
open keeps anyone else waiting."""

import email.utils
import http.client
import os
import shutil
import socket
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from site_server import TIMEOUT_SECONDS, serve  # noqa: E402

FILES = {
    "index.html": b"<!doctype html><title>the page</title>",
    "game.wasm": b"\0asm the game as it is",
    "game.wasm.br": b"the game in brotli",
    "game.wasm.gz": b"the game in gzip",
    "game.js": b"the script as it is",
    "game.js.gz": b"the script in gzip",
    "menu/index.html": b"<!doctype html><title>a folder's page</title>",
    "cg/h.bmp": b"BM a picture",
}
SECRET = b"a file outside the folder"
TOMORROW = email.utils.formatdate(time.time() + 86400, usegmt=True)

# A name, the request's target and header lines, then the status and the file whose
# contents the answer carries (its compressed copy's name says the Content-Encoding).
CASES = [
    ("a file", "/index.html", [], 200, "index.html"),
    ("a folder's index", "/menu/", [], 200, "menu/index.html"),
    ("the folder itself", "/", [], 200, "index.html"),
    ("a link inside the folder", "/alias.html", [], 200, "index.html"),
    ("a folder without an index, never listed", "/cg/", [], 404, None),
    ("the same without its slash", "/cg", [], 404, None),
    ("a file asked for as a folder", "/index.html/", [], 404, None),
    ("a link to a file outside", "/secret.txt", [], 404, None),
    ("a file through a link to a folder outside", "/outside/secret.txt", [], 404, None),
    ("dot-dot out of the folder", "/../{outside}/secret.txt", [], 404, None),
    ("percent-encoded dot-dot", "/%2e%2e/{outside}/secret.txt", [], 404, None),
    ("a NUL in the path", "/index.html%00.br", [], 400, None),
    ("a space in the target", "/index .html", [], 400, None),
    ("a header line without a colon", "/index.html", ["no colon here"], 400, None),
    ("no Accept-Encoding", "/game.wasm", [], 200, "game.wasm"),
    ("the browser's codings", "/game.wasm", ["Accept-Encoding: gzip, deflate, br"], 200, "game.wasm.br"),
    ("gzip refused", "/game.wasm", ["Accept-Encoding: gzip;q=0"], 200, "game.wasm"),
    ("br refused, gzip taken", "/game.wasm", ["Accept-Encoding: br;q=0, gzip"], 200, "game.wasm.gz"),
    ("everything refused", "/game.wasm", ["Accept-Encoding: *;q=0"], 200, "game.wasm"),
    ("anything accepted", "/game.wasm", ["Accept-Encoding: *"], 200, "game.wasm.br"),
    ("the higher weight", "/game.wasm", ["Accept-Encoding: br;q=0.5, GZIP;q=0.8"], 200, "game.wasm.gz"),
    ("the file as it is weighed higher", "/game.wasm", ["Accept-Encoding: gzip;q=0.5, identity"], 200,
     "game.wasm"),
    ("a weight that cannot be read", "/game.wasm", ["Accept-Encoding: br;q=high"], 200, "game.wasm"),
    ("the only copy there is", "/game.js", ["Accept-Encoding: br, gzip"], 200, "game.js.gz"),
    ("an out-of-range If-Modified-Since", "/game.wasm",
     ["Accept-Encoding: br", "If-Modified-Since: Mon, 01 Jan 99999999999 00:00:00 GMT"], 200,
     "game.wasm.br"),
    ("an If-Modified-Since that is no date", "/game.wasm",
     ["Accept-Encoding: br", "If-Modified-Since: yesterday"], 200, "game.wasm.br"),
    ("not modified since", "/game.wasm", ["Accept-Encoding: br", f"If-Modified-Since: {TOMORROW}"], 304,
     None),
]


def still_open(connection):
    connection.setblocking(False)
    try:
        return connection.recv(1, socket.MSG_PEEK) != b""
    except BlockingIOError:
        return True


class SiteServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.outside = tempfile.mkdtemp(prefix="pokutara-outside-")
        with open(os.path.join(cls.outside, "secret.txt"), "wb") as file:
            file.write(SECRET)
        cls.folder = tempfile.mkdtemp(prefix="pokutara-served-")
        for path, contents in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(cls.folder, path)), exist_ok=True)
            with open(os.path.join(cls.folder, path), "wb") as file:
                file.write(contents)
        os.symlink("index.html", os.path.join(cls.folder, "alias.html"))
        os.symlink(os.path.join(cls.outside, "secret.txt"), os.path.join(cls.folder, "secret.txt"))
        os.symlink(cls.outside, os.path.join(cls.folder, "outside"))
        cls.server = serve(cls.folder)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.address = ("127.0.0.1", cls.server.server_port)

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        shutil.rmtree(cls.folder)
        shutil.rmtree(cls.outside)

    def connect(self):
        return socket.create_connection(self.address, timeout=3 * TIMEOUT_SECONDS)

    def exchange(self, target, lines):
        """Sends a request as it is written and reads the answer to the connection's end,
        as (status, headers by lower-case name, body)."""
        request = [f"GET {target} HTTP/1.1", "Host: 127.0.0.1", *lines, "Connection: close"]
        with self.connect() as connection:
            connection.sendall(("\r\n".join(request) + "\r\n\r\n").encode())
            received = b""
            while chunk := connection.recv(65536):
                received += chunk
        head, _, body = received.partition(b"\r\n\r\n")
        status, *fields = head.decode("latin-1").split("\r\n")
        headers = {name.lower(): value.strip() for name, _, value in (f.partition(":") for f in fields)}
        return int(status.split(" ")[1]), headers, body

    def test_answers(self):
        outside = os.path.basename(self.outside)
        for name, target, lines, status, served in CASES:
            with self.subTest(name):
                shown, headers, body = self.exchange(target.format(outside=outside), lines)
                self.assertEqual(shown, status)
                self.assertEqual(headers["cache-control"], "no-cache")
                self.assertNotIn(SECRET, body)
                if served:
                    self.assertEqual(body, FILES[served])
                    coding = {".br": "br", ".gz": "gzip"}.get(os.path.splitext(served)[1])
                    self.assertEqual(headers.get("content-encoding"), coding)

    def test_what_the_page_relies_on(self):
        connection = http.client.HTTPConnection(*self.address, timeout=3 * TIMEOUT_SECONDS)
        try:
            # One connection kept for every file, as a browser keeps it.
            for method, path, encoding, expected in [
                ("GET", "/game.wasm", "br", {"Content-Type": "application/wasm", "Content-Encoding": "br",
                                              "Vary": "Accept-Encoding"}),
                ("GET", "/game.js", "gzip", {"Content-Type": "text/javascript", "Content-Encoding": "gzip"}),
                ("HEAD", "/index.html", "br", {"Content-Type": "text/html",
                                                "Content-Length": str(len(FILES["index.html"]))}),
                ("GET", "/menu", "identity", {"Location": "/menu/"}),
            ]:
                connection.request(method, path, headers={"Accept-Encoding": encoding})
                response = connection.getresponse()
                response.read()
                with self.subTest(path=path):
                    self.assertEqual({name: response.getheader(name) for name in expected}, expected)
        finally:
            connection.close()

    def test_a_held_connection_is_closed_within_its_timeout(self):
        cases = [("nothing sent", b""), ("half a request", b"GET /index.html HTTP/1.1\r\nHost: 127")]
        held = [(name, self.connect()) for name, _ in cases]
        try:
            for (name, connection), (_, sent) in zip(held, cases):
                connection.sendall(sent)
            for name, connection in held:
                with self.subTest(name):
                    try:
                        self.assertEqual(connection.recv(65536), b"")
                    except ConnectionResetError:
                        pass
        finally:
            for _, connection in held:
                connection.close()

    def test_held_connections_keep_no_one_waiting(self):
        threads = threading.active_count()
        held = []
        try:
            for number in range(200):
                held.append(self.connect())
                if number % 2:
                    held[-1].sendall(b"GET /index.html HTTP/1.1\r\n")
            status, _, body = self.exchange("/index.html", [])
            self.assertEqual([status, body], [200, FILES["index.html"]])
            # Answered while every one of them was still held, and with no thread for any.
            self.assertEqual([still_open(connection) for connection in held], [True] * len(held))
            self.assertEqual(threading.active_count(), threads)
        finally:
            for connection in held:
                connection.close()


if __name__ == "__main__":
    unittest.main()
