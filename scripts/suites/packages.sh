#!/usr/bin/env bash
# The packages a player installs, built through CPack and checked: the .deb from the
# Linux suite's build/ with lintian and the desktop and AppStream validators, and the
# Windows zip's contents from the shipped 32-bit build (build-windows/).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh packages
. scripts/suites/environment.sh
scripts/build.sh pokutara
checks=(-DGAME_BUILD="$PWD/build" -DWINDOWS_BUILD=)
if cmake --list-presets | grep -q '"windows"'; then
  [ -f build-windows/CMakeCache.txt ] || cmake --preset windows >/dev/null
  # Only a build that makes the game has something to package.
  if [ -f build-windows/CPackConfig.cmake ]; then
    cmake --build --preset windows --target pokutara
    checks=(-DGAME_BUILD="$PWD/build" -DWINDOWS_BUILD="$PWD/build-windows")
  fi
fi
cmake -S packaging/checks -B build/package-checks "${checks[@]}" >/dev/null
ctest --test-dir build/package-checks --output-on-failure
