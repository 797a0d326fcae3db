#!/usr/bin/env bash
# Configures (once) and builds the default configuration into build/, one job per core:
# everything, or only the targets named (scripts/play.sh builds just `pokutara`).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset default
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build --preset default --parallel "$(nproc)" "${targets[@]}"
