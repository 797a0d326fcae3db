#!/usr/bin/env bash
# The browser build (Emscripten) and its tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh web
. scripts/suites/environment.sh
# Debian's Emscripten runs its optimiser on Node.js, which finds its modules here.
export NODE_PATH=/usr/share/nodejs
[ -f build-web/CMakeCache.txt ] || cmake --preset web
cmake --build --preset web
ctest --preset web
