# tickora.exe under Wine: the main window dragged by the empty part of its list to the right screen
# edge hides there, one pixel column left on the screen, once the pointer leaves it, and comes back
# with its right side on the screen's when the pointer reaches the edge within its height. Once on
# a bare X server, where Wine puts the window exactly where the program asks, and once under
# openbox, which keeps part of any window on the screen: Wine then tells the program where the
# window really is, the program sees it as shown and it stays there (on Windows nothing stops a
# window at the edge); that step is then skipped.
source "$(dirname "$0")/windows_lib.sh"
start_sim --seed 5

x_is() {
    [ "$(window_position "$WIN" | cut -d' ' -f1)" = "$1" ]
}
window_x() {
    window_position "$WIN" | cut -d' ' -f1
}

run_scenario() {
    local wm=$1 x0 y0 px py i
    printf '[Preference]\nAutoRefresh=False\n[Stock]\nCode=sh600000\n[UI]\nFormX=1500\nFormY=300\nWidth=280\nHeight=500\n' >"$INI"
    start_exe
    wait_until 600 window_titled "$TICKORA_PID" Tickora || fail "$wm: no main window"
    WIN=$(window_titled "$TICKORA_PID" Tickora)
    wait_until 50 x_is 1500 || fail "$wm: the window opened at $(window_position "$WIN"), not at x = 1500"
    read -r x0 y0 < <(window_position "$WIN")

    # Drag by the empty part of the list, 120 pixels to the right: the right side ends at 1900.
    px=$((x0 + 100))
    py=$((y0 + 400))
    xdotool mousemove "$px" "$py"
    sleep 0.2
    xdotool mousedown 1
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((px + 20 * i)) "$py"
        sleep 0.05
    done
    xdotool mouseup 1
    wait_until 50 x_is $((x0 + 120)) || fail "$wm: the drag moved the window to x = $(window_x), not $((x0 + 120))"

    # The pointer leaves: hidden with one pixel column on the screen.
    xdotool mousemove 800 500
    if ! wait_until 50 x_is 1919; then
        [ "$wm" = openbox ] && [ "$(window_x)" -gt $((x0 + 120)) ] ||
            fail "$wm: not hidden: the window is at x = $(window_x)"
        echo "skip: $wm: hiding at the edge (openbox stops the window at x = $(window_x) and Wine reports that place to the program)"
        return 0
    fi
    sleep 0.5
    x_is 1919 || fail "$wm: did not stay hidden: x = $(window_x)"
    echo "$wm: hidden at x = 1919"

    # The pointer at the edge within the window's height: back, its right side on the screen's.
    xdotool mousemove 1915 $((py - 200))
    wait_until 50 x_is $((1920 - 280)) || fail "$wm: not back: x = $(window_x)"
    echo "$wm: back at x = $(window_x)"
}

start_bare_display
run_scenario bare
kill "$TICKORA_PID"
wait_until 100 exited || fail "the program did not end"
start_openbox_display
run_scenario openbox
echo "ok"
