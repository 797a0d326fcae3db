"""Finishes the page's folder once the build has put everything in it:

- writes the service worker from its template, with the list of files to keep for
  offline play and a version drawn from their contents, so any change makes a new cache;
- writes a brotli and a gzip copy beside each file that compresses, for a server to send
  instead when the browser accepts them.

    finish_site.py SITE-FOLDER SERVICE-WORKER-TEMPLATE
"""

import gzip
import hashlib
import json
import os
import sys

import brotli

WORKER = "service-worker.js"
COMPRESSED = (".br", ".gz")
COMPRESSIBLE = (".html", ".js", ".wasm", ".bmp", ".webmanifest")


def site_files(site):
    """The folder's own files, relative, in a stable order; copies and the worker aside."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if not path.endswith(COMPRESSED) and path != WORKER:
                found.append(path)
    return sorted(found)


def write_if_changed(path, data):
    """Leaves a file that already holds `data` untouched, so its date says when it changed."""
    try:
        with open(path, "rb") as file:
            if file.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as file:
        file.write(data)


def compress(site, files):
    for path in files:
        if not path.endswith(COMPRESSIBLE):
            continue
        with open(os.path.join(site, path), "rb") as file:
            data = file.read()
        write_if_changed(os.path.join(site, path + ".br"), brotli.compress(data, quality=11))
        write_if_changed(os.path.join(site, path + ".gz"), gzip.compress(data, 9, mtime=0))


def write_worker(site, template, files):
    digest = hashlib.sha256()
    for path in files:
        with open(os.path.join(site, path), "rb") as file:
            digest.update(path.encode() + b"\0" + file.read() + b"\0")
    with open(template, encoding="utf-8") as file:
        worker = file.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(files))
    write_if_changed(os.path.join(site, WORKER), worker.encode("utf-8"))
    return worker


def main():
    site, template = sys.argv[1:3]
    files = site_files(site)
    # The worker itself is compressed too, after it is written.
    write_worker(site, template, files)
    compress(site, files + [WORKER])


if __name__ == "__main__":
    main()
