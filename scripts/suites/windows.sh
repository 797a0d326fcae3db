#!/usr/bin/env bash
# The Windows builds (MinGW-w64) and their tests under Wine and a virtual X display: every
# portable test and the Win32 backend's own, on the shipped 32-bit build (32-bit Wine, a
# 32-bit prefix) and on the 64-bit build (wine64). Each build's Wine prefix is in its own
# build folder. A machine that cannot run 32-bit programs says so in one line and counts
# the 32-bit tests as skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh windows
. scripts/suites/environment.sh

[ -f build-windows/CMakeCache.txt ] || cmake --preset windows
cmake --build --preset windows
[ -f build-windows-x64/CMakeCache.txt ] || cmake --preset windows-x64
cmake --build --preset windows-x64

xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT

# Room for the window at three times its size.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 2400x1800x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
rm -f "$display_file"

# Runs a command in a build's own prefix, with one persistent Wine server for every test
# instead of one started per process (one left over from an interrupted run goes first).
in_prefix() {
  local build=$1 arch=$2
  shift 2
  (
    . scripts/wine-prefix.sh "$PWD/$build/wine" "$arch"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -p
    trap '"$wineserver" -k 2>/dev/null || true' EXIT
    # The first Wine process starts the prefix's services; test discovery must not wait on it.
    "$wine" cmd /c exit >/dev/null 2>&1 || true
    "$@"
  )
}

status=0
echo "--- the 64-bit build (build-windows-x64/)"
in_prefix build-windows-x64 win64 ctest --preset windows-x64 "$@" || status=1

echo "--- the 32-bit build, the one shipped (build-windows/)"
# Wine's 32-bit loader is itself a 32-bit program: if it cannot start, nothing 32-bit can.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  in_prefix build-windows win32 ctest --preset windows "$@" || status=1
else
  # The 32-bit build has the same tests as the 64-bit one, which can be listed.
  count=$(in_prefix build-windows-x64 win64 ctest --preset windows-x64 -N |
          sed -n 's/^Total Tests: //p')
  echo "$count tests skipped: this machine cannot run 32-bit programs, so the 32-bit build's tests did not run"
fi
exit "$status"
