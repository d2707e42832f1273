#!/usr/bin/env bash
# The first Windows test (win.build_ready): test.sh starts ctest before the Windows programs are
# built, so that the Linux tests run while they compile; the Windows tests wait here until
# test.sh writes "ready" (or anything else, for a failed build) to $TICKORA_WIN_READY_FILE.
# Without that variable (ctest run by hand) the Windows build is taken as done.
set -euo pipefail
file="${TICKORA_WIN_READY_FILE:-}"
[ -n "$file" ] || exit 0
while [ ! -s "$file" ]; do
    sleep 1
done
status=$(cat "$file")
[ "$status" = ready ] || { echo "the Windows build did not finish: $status" >&2; exit 1; }
