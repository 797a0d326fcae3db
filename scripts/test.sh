#!/usr/bin/env bash
# One command for a fresh machine: install what is missing, build, run every suite.
# Each suite builds what it tests and runs it through CTest; the last line is the whole
# run's totals.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh linux sanitize fuzz packages web windows || exit 1

passed=0 failed=0 skipped=0

# Runs one suite and adds its CTest summaries (one per build it tests) to the totals, with
# the tests it says it could not run ("N tests skipped: why"); a suite that stops before
# its summary (a build error, say) counts as one failure.
suite() {
    local name=$1 log
    shift
    log=$(mktemp)
    echo "=== $name"
    "$@" 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]}
    local summaries
    summaries=$(grep -Eo '[0-9]+ tests? failed out of [0-9]+' "$log")
    if [ -z "$summaries" ]; then
        failed=$((failed + 1))
        echo "=== $name: stopped before its tests ran (exit $status)"
    else
        local bad=0 total=0 skips unrun one_bad one_total
        while read -r one_bad _ _ _ _ one_total; do
            bad=$((bad + one_bad))
            total=$((total + one_total))
        done <<<"$summaries"
        skips=$(grep -c '(Skipped)$' "$log")
        unrun=$(sed -n 's/^\([0-9][0-9]*\) tests skipped: .*/\1/p' "$log" | paste -sd+ | sed 's/^$/0/')
        passed=$((passed + total - bad - skips))
        failed=$((failed + bad))
        skipped=$((skipped + skips + unrun))
        [ "$status" -eq 0 ] || [ "$bad" -gt 0 ] || failed=$((failed + 1))
    fi
    rm -f "$log"
}

suite "Linux" scripts/suites/linux.sh "$@"
suite "Sanitizers" scripts/suites/sanitize.sh
suite "fuzzing" scripts/suites/fuzz.sh
suite "Packages" scripts/suites/packages.sh
suite "Browser" scripts/suites/web.sh
suite "Windows (Wine)" scripts/suites/windows.sh

line="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || line+=", $skipped skipped"
echo "$line"
[ "$failed" -eq 0 ]
