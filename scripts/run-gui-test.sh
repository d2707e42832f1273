#!/usr/bin/env bash
# Runs one Linux GUI test program on an X display of its own (Xvfb picks a free number through
# -displayfd), with a private runtime folder and no session bus, so that ctest can run several at
# once: the pointer, the keyboard focus and the hotkey grabs are per display.
#   scripts/run-gui-test.sh GUI_TESTS [GTEST ARGUMENTS...]
# Listing the tests needs no display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for arg in "$@"; do
    if [ "$arg" = "--gtest_list_tests" ]; then
        exec "$@"
    fi
done

work=$(mktemp -d /tmp/tickora-gui-XXXXXX)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
display=""
read -r -t 20 display <"$work/display" || true
if [ -z "$display" ]; then
    echo "could not start Xvfb" >&2
    exit 1
fi
export DISPLAY=":$display"

mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset DBUS_SESSION_BUS_ADDRESS
# Frame-pointer unwinding at each allocation: the full unwinder costs several seconds of CPU per
# test program. Stacks then end at the first library frame, which the extra suppressions name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=1"
cat "$here/lsan.supp" "$here/lsan-shallow.supp" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"
"$@"
