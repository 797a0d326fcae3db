#!/usr/bin/env bash
# Builds the browser version and serves it on localhost: scripts/serve-web.sh [port]
# Open the address it prints; Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/install-deps.sh web
# Debian's Emscripten runs its optimiser on Node.js, which finds its modules here.
export NODE_PATH=/usr/share/nodejs
[ -f build-web/CMakeCache.txt ] || cmake --preset web
cmake --build --preset web
exec /usr/bin/python3 scripts/site_server.py --port "$port" build-web/site
