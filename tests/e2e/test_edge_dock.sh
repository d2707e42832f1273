# Hiding at the right screen edge and coming back, with the real program: once on a bare X server
# and once under openbox, a window manager that keeps ordinary windows partly on the screen (a
# window asked to go to x = W - 1 ends with a tenth of it still visible). Each run has its own
# X server. Prints where the window's frame went.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../../scripts/xvfb.sh"

# The left edge of the window's outermost frame (decorations included).
frame_x() {
    local cx left
    cx=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    left=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *\([0-9]*\),.*/\1/p')
    echo $((cx - ${left:-0}))
}
client_y() {
    xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}'
}
frame_x_is() {
    [ "$(frame_x "$1")" = "$2" ]
}
# Top edge and height of the frame.
frame_y() {
    local cy top
    cy=$(client_y "$1")
    top=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
    echo $((cy - ${top:-0}))
}
frame_h() {
    local h ext
    h=$(xwininfo -id "$1" | awk '/^  Height:/ {print $2}')
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\), *\([0-9]*\).*/\1 + \2/p')
    echo $((h + ${ext:-0}))
}
frame_y_is() {
    [ "$(frame_y "$1")" = "$2" ]
}

run_scenario() {
    local wm="$1"
    unset DISPLAY
    start_xvfb_if_needed || fail "no X server"
    E2E_PIDS+=("$XVFB_PID")
    local wm_pid=""
    if [ "$wm" = openbox ]; then
        openbox --sm-disable >"$TEST_HOME/openbox.log" 2>&1 &
        wm_pid=$!
        E2E_PIDS+=("$wm_pid")
        wait_until 100 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
    fi
    mkdir -p "$(dirname "$INI")"
    printf '[Preference]\nAutoRefresh=False\n[UI]\nFormX=1500\nFormY=300\nWidth=280\nHeight=500\n' >"$INI"
    start_tickora
    wait_until 600 window_of "$TICKORA_PID" || fail "$wm: no window"
    local win
    win=$(window_of "$TICKORA_PID")
    sleep 1
    echo "$wm: started with the frame at x = $(frame_x "$win")"
    # Where a window manager puts a new window is its own business; put it where this test wants it.
    if [ "$(frame_x "$win")" != 1500 ]; then
        xdotool windowmove "$win" 1500 300
        wait_until 50 frame_x_is "$win" 1500 || fail "$wm: cannot place the window: x = $(frame_x "$win")"
    fi
    local x0 y0
    x0=$(frame_x "$win")
    y0=$(client_y "$win")

    # Drag by the empty part of the list, 120 pixels to the right: the right side ends at 1900.
    local px=$((x0 + 100)) py=$((y0 + 400))
    xdotool mousemove "$px" "$py"
    sleep 0.2
    xdotool mousedown 1
    local i
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((px + 20 * i)) "$py"
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.3
    local x1
    x1=$(frame_x "$win")
    [ "$x1" = $((x0 + 120)) ] || fail "$wm: the drag moved the frame to x = $x1, not $((x0 + 120))"

    # The pointer leaves: one pixel column of it stays on the screen.
    xdotool mousemove 800 500
    wait_until 50 frame_x_is "$win" 1919 || fail "$wm: not hidden, frame at x = $(frame_x "$win")"
    sleep 0.5
    frame_x_is "$win" 1919 || fail "$wm: did not stay hidden: frame at x = $(frame_x "$win")"
    echo "$wm: hidden with the frame at x = 1919"

    # The pointer at the edge within its height: back, its right side on the screen's.
    xdotool mousemove 1915 $((py - 200))
    wait_until 50 frame_x_is "$win" $((1920 - 280)) || fail "$wm: not back, frame at x = $(frame_x "$win")"
    echo "$wm: back with the frame at x = $(frame_x "$win")"
    local extents
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null || true)
    echo "$wm: frame extents after coming back: ${extents:-none}"


    # The top edge, which no ordinary window may leave under openbox: one pixel row stays.
    xdotool windowmove "$win" 500 10
    xdotool mousemove 500 700
    local h
    h=$(frame_h "$win")
    wait_until 50 frame_y_is "$win" $((1 - h)) || fail "$wm: not hidden at the top, frame at y = $(frame_y "$win") (height $h)"
    echo "$wm: hidden at the top with the frame at y = $(frame_y "$win") (height $h)"
    xdotool mousemove $(($(frame_x "$win") + 100)) 3
    wait_until 50 frame_y_is "$win" 0 || fail "$wm: not back from the top, frame at y = $(frame_y "$win")"
    echo "$wm: back from the top"

    kill "$TICKORA_PID"
    wait "$TICKORA_PID" 2>/dev/null || true
    # openbox may have gone with its display already: that is no failure of the test.
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    stop_xvfb
}

run_scenario bare
run_scenario openbox
echo "ok"
