#!/usr/bin/env bash
# Installs the Debian packages that building, running, packaging and testing the game
# need, and only those that are missing. Safe to run again. Prints one line of progress;
# apt's own output goes to a log that is shown only when something fails.
set -euo pipefail

packages=(
  # the Linux build and its tests
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libxkbcommon-dev
  libgtest-dev libbenchmark-dev libstb-dev
  fonts-noto-cjk
  xvfb xauth xdotool
  # the README's screenshots
  imagemagick
  # benchmarks (bench/run)
  valgrind
  # fuzzing and the sanitizers
  clang libclang-rt-14-dev
  # the Windows build, and Wine to test it
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine64
  # the browser build, and a browser to test it
  emscripten fonttools python3-brotli chromium chromium-driver python3-selenium
  # packages and their checks
  dpkg-dev fakeroot file lintian desktop-file-utils appstream zip unzip
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
log=$(mktemp --tmpdir pokutara-install.XXXXXX.log)
echo "Installing ${#missing[@]} Debian packages (log: $log): ${missing[*]}"
if ! { "${as_root[@]}" apt-get update -qq &&
       DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq \
         --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "Installing the packages failed; the whole log is $log" >&2
  exit 1
fi
