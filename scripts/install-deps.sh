#!/usr/bin/env bash
# Installs the Debian packages that a task needs, and only those that are missing:
#
#   scripts/install-deps.sh [group ...]     no group: every group
#
# The groups below are the one list of what the project uses. scripts/play.sh asks for
# `game`, each suite of scripts/test.sh for its own groups, bench/run for `bench`. Safe
# to run again. Works as root or through sudo; waits while another program holds the
# package lock; shows its progress a tenth at a time, apt's own output going to a log
# that is shown only when something fails.
set -euo pipefail

declare -A groups=(
  # what every configuration is built with (each brings its own compiler)
  [build]="cmake ninja-build"
  # building and running the game (the default configuration also builds its tests,
  # benchmarks and art tool, so their libraries come along; they are small)
  [game]="g++ pkg-config qt6-base-dev libgl-dev libxkbcommon-dev
          libgtest-dev libbenchmark-dev libstb-dev zlib1g-dev fonts-noto-cjk"
  # the Linux suite: the bitmap tests run once more under valgrind, the Qt backend's
  # contract on a virtual display, and the game heard through AT-SPI in a private D-Bus
  # session with its accessibility bus, played with keys sent from outside
  [linux]="valgrind xvfb xauth dbus at-spi2-core python3-pyatspi xdotool"
  # the sanitizers (the same tests, the contract's display and the accessibility bus too)
  # and the fuzzer (clang's libFuzzer)
  [sanitize]="xvfb xauth dbus at-spi2-core python3-pyatspi xdotool"
  [fuzz]="clang libclang-rt-14-dev"
  # the Windows builds (their tests with GoogleTest built from its sources), and Wine with
  # a virtual display to test them: wine64 for the 64-bit build, and for the shipped
  # 32-bit one Wine's 32-bit loader (an i386 package: the architecture is added for it)
  [windows-build]="g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
                   binutils-mingw-w64-x86-64 googletest"
  [windows]="wine64 wine32:i386 xvfb xauth"
  # the browser build (the backend contract's cases with GoogleTest built from its
  # sources), and a browser to test it
  [web]="emscripten googletest fonttools python3-brotli chromium chromium-driver
         python3-selenium"
  # the .deb a player installs, and its checks
  [deb]="dpkg-dev fakeroot file lintian desktop-file-utils appstream"
  # the packages' suite: the .deb's checks and the Windows zip's, which unpacks it
  [packages]="unzip"
  # bench/run: instruction counts, a virtual display for the timed windows, and clicks sent
  # and frames seen from outside them (XTEST, DAMAGE)
  [bench]="valgrind xvfb xauth libxtst-dev libxdamage-dev"
  # scripts/screenshots.sh
  [screenshots]="xvfb xauth xdotool imagemagick"
)
# What each group needs of the others.
declare -A needs=(
  [game]="build" [linux]="game" [sanitize]="game" [fuzz]="game" [windows-build]="build"
  [windows]="windows-build" [web]="build" [deb]="game" [packages]="deb windows-build"
  [bench]="game windows web" [screenshots]="game"
)

wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=("${!groups[@]}")
declare -A chosen=()
choose() {
  local group
  for group in "$@"; do
    if [ -z "${groups[$group]+set}" ]; then
      echo "install-deps.sh: no group '$group'; the groups are: ${!groups[*]}" >&2
      exit 2
    fi
    [ -z "${chosen[$group]+set}" ] || continue
    chosen[$group]=1
    # shellcheck disable=SC2086
    choose ${needs[$group]:-}
  done
}
choose "${wanted[@]}"

missing=()
for group in "${!chosen[@]}"; do
  for package in ${groups[$group]}; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
      missing+=("$package")
  done
done
[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Installing needs root: run this as root, or install sudo. Missing: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

log=$(mktemp --tmpdir pokutara-install.XXXXXX.log)
attempt=$(mktemp --tmpdir pokutara-install-step.XXXXXX.log)
trap 'rm -f "$attempt"' EXIT

# Runs apt-get; an installation's progress goes to the terminal a tenth at a time, all
# else to the log. While another program holds the package lock it waits, up to ten
# minutes.
apt_get() {
  local waited=0
  while :; do
    if "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q \
         -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 "$@" 3>&1 >"$attempt" 2>&1 |
       awk -F: -v quiet="$([ "$1" = install ] || echo 1)" '
         quiet { next }
         $1 == "dlstatus" { phase = "downloaded" } $1 == "pmstatus" { phase = "installed" }
         phase != "" {
           step = int($3 / 10)
           if (phase != shown || step > last) { printf "  %s %d%%\n", phase, step * 10; fflush() }
           shown = phase; last = step
         }'; then
      cat "$attempt" >>"$log"
      return 0
    fi
    cat "$attempt" >>"$log"
    if ! grep -q 'Could not get lock' "$attempt" || [ "$waited" -ge 600 ]; then
      return 1
    fi
    [ "$waited" -gt 0 ] || echo "  another program is installing packages; waiting for it to finish..."
    sleep 5
    waited=$((waited + 5))
  done
}

# Packages of another architecture (wine32:i386) need dpkg to know that architecture.
for package in "${missing[@]}"; do
  architecture=${package#*:}
  [ "$architecture" != "$package" ] || continue
  [ "$architecture" != "$(dpkg --print-architecture)" ] || continue
  dpkg --print-foreign-architectures | grep -qx "$architecture" && continue
  echo "Adding the $architecture architecture to dpkg's, for ${package%%:*}"
  "${as_root[@]}" dpkg --add-architecture "$architecture"
done

echo "Installing ${#missing[@]} Debian packages and what they need (log: $log):"
echo "  ${missing[*]}"
if ! { apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"; }; then
  tail -n 30 "$log" >&2
  echo "Installing the packages failed; the whole log is $log" >&2
  exit 1
fi
echo "  done"
