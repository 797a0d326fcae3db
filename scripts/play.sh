#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build the game (and nothing
# else), start it. The game finds its art in cg/ under the current folder, so it starts
# from here, the repository's top folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh game
scripts/build.sh pokutara
# A desktop session gives each user a private runtime folder; where none is set (a
# console, su, a container), Qt would warn and fall back to one of its own in /tmp, so the
# game gets a private one for this run instead.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d --tmpdir pokutara-runtime.XXXXXX)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
build/src/pokutara
