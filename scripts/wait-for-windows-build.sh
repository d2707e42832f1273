#!/usr/bin/env bash
# The first Windows tests (win.build_ready, win.gui_build_ready): test.sh starts ctest before the
# Windows programs are built, so that the Linux tests run while they compile; the Windows tests
# wait here until test.sh writes to $TICKORA_WIN_READY_FILE how far the build is: "gui" when
# gui_tests.exe and the Wine prefix are ready, "ready" when everything is; any other line is a
# failed build.
#   scripts/wait-for-windows-build.sh [gui]
# Without that variable (ctest run by hand) the Windows build is taken as done.
set -euo pipefail
file="${TICKORA_WIN_READY_FILE:-}"
[ -n "$file" ] || exit 0
wanted=${1:-ready}
for (( ; ; )); do
    if [ -s "$file" ]; then
        status=$(tail -n1 "$file")
        case "$status" in
        ready) exit 0 ;;
        gui) [ "$wanted" = gui ] && exit 0 ;;
        *)
            echo "the Windows build did not finish: $status" >&2
            exit 1
            ;;
        esac
    fi
    sleep 1
done
