#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build the game (and nothing
# else), start it. The game finds its art in cg/ under the current folder, so it starts
# from here, the repository's top folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh game
scripts/build.sh pokutara
exec build/src/pokutara
