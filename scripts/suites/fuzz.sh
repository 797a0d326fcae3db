#!/usr/bin/env bash
# The bitmap reader again under libFuzzer and the sanitizers (clang): the inputs fuzzing
# has found, then a short fuzzing run at each vector level the processor has, 10 seconds
# each, as many at once as there are processors (each run is one process of its own).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh fuzz
. scripts/suites/environment.sh
[ -f build-fuzz/CMakeCache.txt ] || cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz --parallel "$(nproc)"
