#!/usr/bin/env bash
# The Windows builds (MinGW-w64) and their tests under Wine: the 64-bit build with every
# portable test and the Win32 backend's own, run through wine64 and a virtual X display,
# and the shipped 32-bit pokutara.exe (this machine cannot run 32-bit code; its imports
# and format are checked instead). Wine gets a prefix of its own in the build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh windows
. scripts/suites/environment.sh

[ -f build-windows/CMakeCache.txt ] || cmake --preset windows
cmake --build --preset windows
[ -f build-windows-x64/CMakeCache.txt ] || cmake --preset windows-x64
cmake --build --preset windows-x64

. scripts/wine-prefix.sh "$PWD/build-windows-x64/wine"

# One persistent server for every test, instead of one started per process; one left
# over from an interrupted run goes first.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -p
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
rm -f "$display_file"

# The first Wine process starts the prefix's services; test discovery must not wait on it.
"$wine" cmd /c exit >/dev/null 2>&1 || true

ctest --preset windows-x64 "$@"
