#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine on an X display and in a Wine prefix of its
# own (a copy of the shared one), so that several run side by side and none changes the shared
# prefix: the keyboard focus, the foreground window, registered hotkeys and the registry are per
# display and per wineserver.
#   scripts/run-windows-test.sh TEST_PROGRAM_EXE [GTEST ARGUMENTS...]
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

unset DISPLAY
start_xvfb_if_needed
wine_private_prefix "$work/prefix"
wine "$exe" "$@"
