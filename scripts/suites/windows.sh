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

# Each build gets a virtual display of its own, so that the two builds' tests run at once
# without moving each other's pointer or taking each other's focus.
xvfbs=()
trap 'for x in "${xvfbs[@]}"; do kill "$x" 2>/dev/null || true; done' EXIT
new_display() {
  local display_file
  display_file=$(mktemp)
  # Room for the window at three times its size.
  Xvfb -displayfd 3 -screen 0 2400x1800x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfbs+=($!)
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  display=":$(cat "$display_file")"
  rm -f "$display_file"
}

# Runs a command in a build's own prefix on the display given, with one persistent Wine
# server for every test instead of one started per process (one left over from an
# interrupted run goes first).
in_prefix() {
  local build=$1 arch=$2 on=$3
  shift 3
  (
    export DISPLAY=$on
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
logs=$(mktemp -d)
new_display
in_prefix build-windows-x64 win64 "$display" ctest --preset windows-x64 "$@" >"$logs/x64" 2>&1 &
x64=$!
# Wine's 32-bit loader is itself a 32-bit program: if it cannot start, nothing 32-bit can.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  new_display
  in_prefix build-windows win32 "$display" ctest --preset windows "$@" >"$logs/i686" 2>&1 || status=1
  wait $x64 || status=1
else
  wait $x64 || status=1
  # The 32-bit build has the same tests as the 64-bit one, which can be listed.
  count=$(in_prefix build-windows-x64 win64 "$display" ctest --preset windows-x64 -N |
          sed -n 's/^Total Tests: //p')
  echo "$count tests skipped: this machine cannot run 32-bit programs, so the 32-bit build's tests did not run" >"$logs/i686"
fi
echo "--- the 64-bit build (build-windows-x64/)"
cat "$logs/x64"
echo "--- the 32-bit build, the one shipped (build-windows/)"
cat "$logs/i686"
rm -rf "$logs"
exit "$status"
