#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build, run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --preset default "$@"
# The bitmap reader again under libFuzzer and the sanitizers (clang): the inputs fuzzing
# has found, then a short fuzzing run of about 20 seconds.
[ -f build-fuzz/CMakeCache.txt ] || cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
