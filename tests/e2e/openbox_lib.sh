# Sourced by end-to-end tests that need a real window manager, after e2e_lib.sh: starts another
# private Xvfb display with openbox on it (the test's first display stays without a manager).
start_openbox_display() {
    local attempt
    unset DISPLAY
    start_xvfb_if_needed || fail "could not start Xvfb"
    E2E_PIDS+=("$XVFB_PID")
    # openbox is managing when the root window names its check window. Under a loaded machine
    # it can take a while, and a start that lost a race with the display is tried again.
    # An openbox that ended at once (it could not open the display) is tried again at once.
    local ob
    for attempt in 1 2 3; do
        openbox --sm-disable >"$TEST_HOME/openbox.out" 2>&1 &
        ob=$!
        E2E_PIDS+=("$ob")
        if wait_until 200 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || ! kill -0 $ob" &&
            xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
            return 0
        fi
        echo "openbox start $attempt: $(cat "$TEST_HOME/openbox.out")" >&2
        kill "$ob" 2>/dev/null || true
        sleep 0.5
    done
    fail "openbox did not start"
}

# The main window of a process: its tallest visible window (tooltips are windows too, and GTK
# names them after the program).
main_window_of() {
    local w best="" bestHeight=0 HEIGHT
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        HEIGHT=$(xwininfo -id "$w" 2>/dev/null | awk '/Height:/ {print $NF}')
        if [ "${HEIGHT:-0}" -gt "$bestHeight" ]; then
            best=$w
            bestHeight=$HEIGHT
        fi
    done
    [ -n "$best" ] && echo "$best"
}

# The window's outer rectangle (decorations included), as "x y width height", from the client
# window's absolute position and size and the frame extents the window manager announces.
outer_geometry() {
    local win=$1 info ext left right top bottom ax ay w h
    info=$(xwininfo -id "$win")
    ax=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    ay=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/Width:/ {print $NF}' <<<"$info")
    h=$(awk '/Height:/ {print $NF}' <<<"$info")
    ext=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${ext:-0,0,0,0}"
    echo "$((ax - left)) $((ay - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits until the window's outer position is "x y" (limit in tenths of a second).
wait_outer_position() {
    local win=$1 want=$2 limit=${3:-100} i
    for i in $(seq 1 "$limit"); do
        set -- $(outer_geometry "$win")
        if [ "$1 $2" = "$want" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Closes the window the way a user does under openbox (Alt+F4 on the active window) and waits
# until the process has ended.
close_with_alt_f4() {
    local win=$1 pid=$2
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
    xdotool key --clearmodifiers alt+F4
    wait_until 300 bash -c "! xdotool search --onlyvisible --pid $pid" || fail "the window did not close"
}

# A visible window of the program other than its main window ($WIN), at least 100 pixels high.
other_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TICKORA_PID" 2>/dev/null); do
        [ "$w" = "$WIN" ] && continue
        if [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Height:/ {print $NF}')" -ge 100 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# Starts the program with this INI text and waits for its main window (WIN) and a first answer.
start_with() {
    mkdir -p "$(dirname "$INI")"
    printf '%b' "$1" >"$INI"
    : >"$SIM_LOG"
    start_tickora
    wait_until 600 main_window_of "$TICKORA_PID" || fail "no window"
    WIN=$(main_window_of "$TICKORA_PID")
    wait_until 150 grep -q "GET /rn=" "$SIM_LOG" || fail "no refresh reached the simulator"
    sleep 1
}
