#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine on an X display and in a Wine prefix of its
# own (a copy of the shared one), so that several run side by side and none changes the shared
# prefix: the keyboard focus, the foreground window, registered hotkeys and the registry are per
# display and per wineserver.
#   scripts/run-windows-test.sh TEST_PROGRAM_EXE [GTEST ARGUMENTS...]
# TICKORA_MARKETSIM names the Linux build's simulator, which the tests start through a shell.
# TICKORA_WIN_TEST_WM=openbox runs a window manager on the display: Wine waits up to two seconds
# for a manager to confirm each window it hides, which without one never comes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "$1")
shift
source "$here/wine-prefix.sh"
source "$here/xvfb.sh"
wine_prefix_setup

work=$(mktemp -d /tmp/tickora-wingui-XXXXXX)
cleanup() {
    wine_private_prefix_remove
    if [ -n "${wm_pid:-}" ]; then
        kill "$wm_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

unset DISPLAY
start_xvfb_if_needed
if [ "${TICKORA_WIN_TEST_WM:-}" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    # It manages the display once the root window names its check window.
    for ((i = 0; i < 300; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
        sleep 0.1
    done
fi
wine_private_prefix "$work/prefix"
wine "$exe" "$@"
