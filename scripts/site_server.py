"""Serves the browser build's folder on localhost, as a web server should for it:

- `.wasm` as application/wasm, so the browser compiles the game while it downloads;
- the brotli or gzip copy that the build wrote beside a file, when the browser accepts it;
- every answer revalidated (Cache-Control: no-cache), so a rebuilt page is seen at once
  and the service worker's script always comes from here.

It serves only what lies inside the folder (a link out of it is not followed), lists no
folder, answers a request it cannot read with 400, and closes a connection that stays idle
or unfinished for a few seconds. Every connection lives in one thread's event loop, so
connections held open cost no thread and keep no one else waiting.

    site_server.py [--port PORT] FOLDER
"""

import argparse
import asyncio
import datetime
import email.utils
import http
import mimetypes
import os
import re
import socket
import stat
import threading
import urllib.parse

# A client sends its request at once; one that is idle or unfinished for longer than this
# is let go, and a browser simply opens a new connection when it needs one.
TIMEOUT_SECONDS = 5
HEAD_LIMIT = 64 * 1024
HEADER_LINES_LIMIT = 100
CHUNK_SIZE = 64 * 1024

# The build's compressed copies, in the order this server prefers them.
COPIES = (("br", ".br"), ("gzip", ".gz"))
TYPES = {
    ".gz": "application/gzip",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
}
# Python's own table, not the system's, so that every machine sends the same types.
BUILT_IN_TYPES = mimetypes.MimeTypes()

TOKEN = re.compile(r"[!#$%&'*+\-.^_`|~0-9A-Za-z]+")
CONTROL = re.compile(r"[\x00-\x08\x0a-\x1f\x7f]")
TARGET_CONTROL = re.compile(r"[\x00-\x20\x7f]")
VERSION = re.compile(r"HTTP/1\.[0-9]")
QVALUE = re.compile(r"0(\.[0-9]{0,3})?|1(\.0{0,3})?")


class BadRequest(Exception):
    """A request that cannot be read: it is answered with 400 and its connection ends."""


class Request:
    def __init__(self, method, path, query, version, headers):
        self.method = method
        self.path = path
        self.query = query
        self.version = version
        self.headers = headers

    def header(self, name):
        """The field's lines joined as one value, or None when it was not sent."""
        lines = self.headers.get(name)
        return None if lines is None else ", ".join(lines)

    def keeps_connection(self):
        # A body is never read, so what follows it could not be told from a request.
        if "transfer-encoding" in self.headers or self.header("content-length") not in (None, "0"):
            return False
        tokens = {token.strip().lower() for token in (self.header("connection") or "").split(",")}
        return "close" not in tokens and (self.version != "HTTP/1.0" or "keep-alive" in tokens)


class Response:
    """A status, its headers and a body: bytes, or a file open for reading."""

    def __init__(self, status, headers=None, body=None, length=0):
        self.status = status
        self.headers = headers or {}
        self.body = body
        self.length = length

    @classmethod
    def text(cls, status, headers=None):
        """An answer with no file, its status in words as its body."""
        phrase = http.HTTPStatus(status).phrase
        body = f"{status} {phrase}\n".encode()
        return cls(status, {"Content-Type": "text/plain; charset=utf-8", **(headers or {})},
                   body, len(body))


async def read_head(reader):
    """The request line and header lines, without their line ends; None when the client
    closed the connection before it began a request."""
    lines, size = [], 0
    while True:
        try:
            line = await reader.readline()
        except ValueError:
            raise BadRequest("a line too long")
        if not line.endswith(b"\n"):
            return None
        size += len(line)
        if size > HEAD_LIMIT or len(lines) > HEADER_LINES_LIMIT:
            raise BadRequest("a head too long")
        line = line[:-2] if line.endswith(b"\r\n") else line[:-1]
        if line:
            lines.append(line)
        elif lines:
            return lines


def parse_request(lines):
    try:
        method, target, version = lines[0].decode("ascii").split(" ")
    except (UnicodeDecodeError, ValueError):
        raise BadRequest("not a request line")
    if not TOKEN.fullmatch(method) or TARGET_CONTROL.search(target) or not VERSION.fullmatch(version):
        raise BadRequest("not a request line")
    headers = {}
    for line in lines[1:]:
        name, colon, value = line.decode("latin-1").partition(":")
        value = value.strip(" \t")
        if not colon or not TOKEN.fullmatch(name) or CONTROL.search(value):
            raise BadRequest("not a header line")
        headers.setdefault(name.lower(), []).append(value)
    return Request(method, *split_target(target), version, headers)


def split_target(target):
    """The percent-decoded path and the query of a request's target."""
    if target.startswith("/"):
        path, _, query = target.partition("?")
    else:
        try:
            parts = urllib.parse.urlsplit(target)
        except ValueError:
            raise BadRequest("not a target")
        if parts.scheme.lower() not in ("http", "https") or not parts.netloc:
            raise BadRequest("not a target")
        path, query = parts.path or "/", parts.query
    decoded = os.fsdecode(urllib.parse.unquote_to_bytes(path.encode("ascii")))
    if "\0" in decoded:
        raise BadRequest("a NUL in the path")
    return decoded, query


def encoding_weights(accepted):
    """Each content coding's weight in an Accept-Encoding value; a coding with a weight it
    cannot read is left out, so that nothing is sent that was not clearly accepted."""
    weights = {}
    for element in accepted.split(","):
        coding, *parameters = element.split(";")
        coding = coding.strip().lower()
        weight = 1.0
        for parameter in parameters:
            name, _, value = parameter.partition("=")
            if name.strip().lower() == "q":
                value = value.strip()
                weight = float(value) if QVALUE.fullmatch(value) else None
        if coding and weight is not None:
            weights.setdefault(coding, weight)
    return weights


def chosen_encoding(accepted, available):
    """The best of the `available` codings (in this server's order of preference) for an
    Accept-Encoding value, or None for the file as it is. Without the header the file
    goes as it is: a client that names no coding may read none."""
    if accepted is None:
        return None
    weights = encoding_weights(accepted)

    def weight(coding):
        return weights.get(coding, weights.get("*", 0.0))

    best = max(available, key=weight, default=None)
    # The file as it is is always acceptable, and competes only where the client weighs it.
    if best is None or weight(best) == 0 or weight(best) < weight("identity"):
        return None
    return best


def unmodified_since(request, modified):
    """Whether the client's copy, dated by If-Modified-Since, is still the file's. A date
    that cannot be read is ignored, as if it were not sent."""
    lines = request.headers.get("if-modified-since")
    if not lines or len(lines) != 1 or "if-none-match" in request.headers:
        return False
    try:
        since = email.utils.parsedate_to_datetime(lines[0])
    except (TypeError, ValueError, IndexError, OverflowError):
        return False
    if since.tzinfo is None:
        since = since.replace(tzinfo=datetime.timezone.utc)
    return datetime.datetime.fromtimestamp(int(modified), datetime.timezone.utc) <= since


def content_type(path):
    extension = os.path.splitext(path)[1].lower()
    if extension in TYPES:
        return TYPES[extension]
    guessed, coding = BUILT_IN_TYPES.guess_type(path)
    return guessed if guessed and not coding else "application/octet-stream"


def open_regular(path):
    """The file at `path` open for reading if it is a regular one, else None. It is opened
    without waiting, so that a fifo cannot stall the server."""
    try:
        descriptor = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    except OSError:
        return None
    file = os.fdopen(descriptor, "rb")
    if not stat.S_ISREG(os.fstat(descriptor).st_mode):
        file.close()
        return None
    return file


class SiteServer:
    """Serves `folder` on (host, port) once `serve_forever` runs; port 0 takes a free one."""

    def __init__(self, folder, port=0, host="127.0.0.1"):
        self.root = os.path.realpath(folder)
        self.socket = socket.create_server((host, port), backlog=128)
        self.server_port = self.socket.getsockname()[1]
        self.loop = asyncio.new_event_loop()
        self.stopping = asyncio.Event()
        self.stopped = threading.Event()
        self.connections = set()

    def serve_forever(self):
        try:
            self.loop.run_until_complete(self.serve())
        finally:
            self.loop.close()
            self.socket.close()
            self.stopped.set()

    def shutdown(self):
        """Stops serving and ends every open connection, as if the network were gone;
        called from another thread than the one in `serve_forever`."""
        self.loop.call_soon_threadsafe(self.stopping.set)
        self.stopped.wait()

    async def serve(self):
        server = await asyncio.start_server(self.connection, sock=self.socket, limit=HEAD_LIMIT)
        await self.stopping.wait()
        server.close()
        for task in self.connections:
            task.cancel()
        await asyncio.gather(*self.connections, return_exceptions=True)
        await server.wait_closed()

    async def connection(self, reader, writer):
        task = asyncio.current_task()
        self.connections.add(task)
        try:
            while await self.exchange(reader, writer):
                pass
        except OSError:
            pass
        finally:
            self.connections.discard(task)
            writer.transport.abort()

    async def exchange(self, reader, writer):
        """Reads one request and answers it; whether the connection goes on."""
        try:
            lines = await asyncio.wait_for(read_head(reader), TIMEOUT_SECONDS)
            if lines is None:
                return False
            request = parse_request(lines)
        except BadRequest:
            await self.send(writer, Response.text(400), with_body=True, keeps=False)
            return False
        try:
            response = self.answer(request)
        except Exception:
            # A fault of this server's own still gets an answer, not a dropped connection.
            response = Response.text(500)
        keeps = response.status != 500 and request.keeps_connection()
        await self.send(writer, response, with_body=request.method != "HEAD", keeps=keeps)
        return keeps

    async def send(self, writer, response, with_body, keeps):
        headers = {
            "Date": email.utils.formatdate(usegmt=True),
            "Cache-Control": "no-cache",
            **response.headers,
        }
        if response.status != 304:
            headers["Content-Length"] = str(response.length)
        if not keeps:
            headers["Connection"] = "close"
        phrase = http.HTTPStatus(response.status).phrase
        head = f"HTTP/1.1 {response.status} {phrase}\r\n"
        head += "".join(f"{name}: {value}\r\n" for name, value in headers.items())
        writer.write((head + "\r\n").encode("latin-1"))
        body = response.body
        if isinstance(body, bytes):
            if with_body:
                writer.write(body)
        elif body is not None:
            with body:
                while with_body and (chunk := body.read(CHUNK_SIZE)):
                    writer.write(chunk)
                    await asyncio.wait_for(writer.drain(), TIMEOUT_SECONDS)
        await asyncio.wait_for(writer.drain(), TIMEOUT_SECONDS)

    def inside(self, path):
        """The real path of `path` if it lies inside the folder, else None."""
        real = os.path.realpath(path)
        return real if os.path.commonpath([self.root, real]) == self.root else None

    def answer(self, request):
        if request.method not in ("GET", "HEAD"):
            return Response.text(405, {"Allow": "GET, HEAD"})
        path = request.path
        real = self.inside(os.path.join(self.root, path.lstrip("/")))
        if real and os.path.isdir(real):
            index = self.inside(os.path.join(real, "index.html"))
            if index and os.path.isfile(index) and not path.endswith("/"):
                query = "?" + request.query if request.query else ""
                location = urllib.parse.quote(os.fsencode(path) + b"/") + query
                return Response.text(301, {"Location": location})
            real = index if path.endswith("/") else None
        elif path.endswith("/"):
            real = None
        file = real and open_regular(real)
        if not file:
            return Response.text(404)
        return self.answer_with(request, real, file)

    def answer_with(self, request, real, file):
        """The answer with the file at `real`, open as `file`, or with its compressed copy."""
        modified = os.fstat(file.fileno()).st_mtime
        copies = {coding: copy for coding, suffix in COPIES
                  if (copy := self.inside(real + suffix)) and os.path.isfile(copy)}
        headers = {"Last-Modified": email.utils.formatdate(modified, usegmt=True)}
        if copies:
            headers["Vary"] = "Accept-Encoding"
        if unmodified_since(request, modified):
            file.close()
            return Response(304, headers)
        coding = chosen_encoding(request.header("accept-encoding"), list(copies))
        copy = coding and open_regular(copies[coding])
        if copy:
            file.close()
            file = copy
            headers["Content-Encoding"] = coding
        headers["Content-Type"] = content_type(real)
        return Response(200, headers, file, os.fstat(file.fileno()).st_size)


def serve(folder, port=0, host="127.0.0.1"):
    """A server for `folder`, not yet started; port 0 takes a free one."""
    return SiteServer(folder, port, host)


if __name__ == "__main__":
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--port", type=int, default=8000)
    arguments.add_argument("folder")
    options = arguments.parse_args()
    server = serve(options.folder, options.port)
    print(f"Serving the game at http://localhost:{options.port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
