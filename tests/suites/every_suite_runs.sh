#!/usr/bin/env bash
# Fails when the test program has a suite that ctest does not run (tests/suite_tests.cmake reads
# the suites from TEST/TEST_F lines; a suite declared another way would be left out).
#   every_suite_runs.sh TEST_PROGRAM SUITE...
set -euo pipefail
program=$1
shift
listed=$("$program" --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_]*\)\.$/\1/p' | sort -u)
[ -n "$listed" ] || { echo "FAIL: $program lists no suites" >&2; exit 1; }
missing=$(comm -23 <(echo "$listed") <(printf '%s\n' "$@" | sort -u))
if [ -n "$missing" ]; then
    echo "FAIL: suites ctest does not run: $missing" >&2
    exit 1
fi
echo "all $(echo "$listed" | wc -l) suites run"
