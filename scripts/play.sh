#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build, start the game.
# The game finds its art in cg/ under the current directory, so it starts from here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/pokutara
