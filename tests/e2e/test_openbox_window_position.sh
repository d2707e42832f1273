# Under a real window manager (openbox), with and without a border: the main window opens at the
# stored FormX/FormY, closing it untouched leaves the stored geometry as it is, and a moved window
# comes back exactly where it was left, start after start.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/openbox_lib.sh"
start_openbox_display

geometry_keys() {
    grep -E '^(FormX|FormY|Width|Height)=' "$INI" 2>/dev/null | sort | tr '\n' ' ' || true
}

# Starts the program, waits for its window and checks where it is; the window id goes to WIN.
start_and_expect_at() {
    local want=$1
    start_tickora
    wait_until 600 main_window_of "$TICKORA_PID" || fail "no window"
    WIN=$(main_window_of "$TICKORA_PID")
    wait_outer_position "$WIN" "$want" 100 || fail "$MODE: window at $(outer_geometry "$WIN"), not at $want"
    # It stays there (nothing moves it a little later).
    sleep 1
    set -- $(outer_geometry "$WIN")
    [ "$1 $2" = "$want" ] || fail "$MODE: window moved on to $1 $2 after opening at $want"
}

close_and_wait() {
    close_with_alt_f4 "$WIN" "$TICKORA_PID"
    wait_until 600 bash -c "! kill -0 $TICKORA_PID" || fail "the program did not end"
}

for MODE in False True; do
    mkdir -p "$(dirname "$INI")"
    printf '[Preference]\nNoBorder=%s\nAutoRefresh=False\n[UI]\nFormX=300\nFormY=200\nWidth=280\nHeight=500\n' \
        "$MODE" >"$INI"
    before=$(geometry_keys)

    start_and_expect_at "300 200"
    set -- $(outer_geometry "$WIN")
    [ "$3 $4" = "280 500" ] || fail "$MODE: window is $3x$4, not 280x500"
    close_and_wait
    [ "$(geometry_keys)" = "$before" ] || fail "$MODE: closing untouched wrote '$(geometry_keys)'"

    # Drag the window by its body, as a user does (the only way without a border).
    start_and_expect_at "300 200"
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    xdotool mousemove $((X + 60)) $((Y + 400))
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((X + 60 + step * 10)) $((Y + 400 + step * 6))
        sleep 0.05
    done
    xdotool mouseup 1
    wait_outer_position "$WIN" "350 230" 50 || fail "$MODE: dragged window at $(outer_geometry "$WIN")"
    close_and_wait
    grep -q '^FormX=350$' "$INI" && grep -q '^FormY=230$' "$INI" ||
        fail "$MODE: the move was not saved: $(geometry_keys)"

    # Three restarts: the same place each time, and nothing written.
    saved=$(geometry_keys)
    for round in 1 2 3; do
        start_and_expect_at "350 230"
        close_and_wait
        [ "$(geometry_keys)" = "$saved" ] || fail "$MODE, restart $round: geometry changed to $(geometry_keys)"
    done
done
echo "ok"
