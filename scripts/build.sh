#!/usr/bin/env bash
# Configures (once) and builds the default configuration into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset default
cmake --build --preset default
