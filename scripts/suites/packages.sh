#!/usr/bin/env bash
# The packages a player installs, built through CPack from the Linux suite's build/ and
# checked: the .deb with lintian and the desktop and AppStream validators, and the
# Windows zip's contents when the Windows build is configured.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh pokutara
checks=(-DGAME_BUILD="$PWD/build")
cmake -S packaging/checks -B build/package-checks "${checks[@]}" >/dev/null
ctest --test-dir build/package-checks --output-on-failure
