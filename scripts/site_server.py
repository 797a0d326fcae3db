"""Serves the browser build's folder on localhost, as a web server should for it:

- `.wasm` as application/wasm, so the browser compiles the game while it downloads;
- the brotli or gzip copy that the build wrote beside a file, when the browser accepts it;
- every answer revalidated (Cache-Control: no-cache), so a rebuilt page is seen at once
  and the service worker's script always comes from here.

    site_server.py [--port PORT] FOLDER
"""

import argparse
import email.utils
import functools
import os
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
    }

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def accepted(self):
        offered = self.headers.get("Accept-Encoding", "")
        return {part.split(";")[0].strip() for part in offered.split(",")}

    def send_head(self):
        path = self.translate_path(self.path)
        if self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        copies = [(name, path + suffix) for name, suffix in ENCODINGS if os.path.isfile(path + suffix)]
        chosen = next(((name, copy) for name, copy in copies if name in self.accepted()), None)
        if chosen is None:
            return super().send_head()
        encoding, copy = chosen
        modified = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        file = open(copy, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file


def serve(folder, port=0, host="127.0.0.1"):
    """A server for `folder`, not yet started; port 0 takes a free one."""
    handler = functools.partial(SiteHandler, directory=folder)
    return ThreadingHTTPServer((host, port), handler)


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
