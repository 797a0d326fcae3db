#!/usr/bin/env bash
# The Linux build (Qt) and every test of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh linux
. scripts/suites/environment.sh
scripts/build.sh
ctest --preset default "$@"
