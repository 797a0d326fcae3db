#!/usr/bin/env bash
# The default configuration built with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery: the first report fails its test), running every test of the default suite.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh sanitize
. scripts/suites/environment.sh
[ -f build-sanitize/CMakeCache.txt ] || cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize "$@"
