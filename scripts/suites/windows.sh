#!/usr/bin/env bash
# The Windows builds (MinGW-w64) and their tests under Wine: the 64-bit build with every
# portable test and the Win32 backend's own, run through wine64 and a virtual X display,
# and the shipped 32-bit pokutara.exe (this machine cannot run 32-bit code; its imports
# and format are checked instead). Wine gets a prefix of its own in the build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

[ -f build-windows/CMakeCache.txt ] || cmake --preset windows
cmake --build --preset windows
[ -f build-windows-x64/CMakeCache.txt ] || cmake --preset windows-x64
cmake --build --preset windows-x64

export WINEPREFIX=$PWD/build-windows-x64/wine
export WINEDEBUG=-all
# No .NET or HTML engine: the game uses neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1
  # Wine has no Tahoma of its own here; the Japanese face stands in for it and for the
  # dialog face, so the message line, the menus and the boxes draw kana.
  for face in Tahoma 'MS Shell Dlg' 'MS Shell Dlg 2'; do
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$face" /d 'Noto Sans CJK JP' /f >/dev/null
  done
  # Wine draws the title bars itself: the virtual display has no window manager.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
  "$wineserver" -w
fi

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
