#!/usr/bin/env bash
# Runs the Windows build's GUI tests under Wine on an X display and in a Wine prefix of their own
# (a copy of the shared one), so that they can run beside the other tests: the keyboard focus,
# the foreground window and registered hotkeys are per display and per wineserver.
#   scripts/run-windows-gui-tests.sh GUI_TESTS_EXE [GTEST ARGUMENTS...]
# TICKORA_MARKETSIM names the Linux build's simulator, which the tests start through a shell.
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
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: a display number another Xvfb was just taking answers xdpyinfo too, so
# the server must still be ours afterwards.
for attempt in 1 2 3; do
    unset DISPLAY
    start_xvfb_if_needed
    sleep 0.2
    kill -0 "$XVFB_PID" 2>/dev/null && break
done
wine_private_prefix "$work/prefix"
wine "$exe" "$@"
