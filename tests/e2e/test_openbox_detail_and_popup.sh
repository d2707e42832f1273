# Under a real window manager (openbox): the detail window opens at its stored DetailFormX/Y (with
# and without a border) and closing without moving it leaves its stored geometry as it is; the
# alarm popup's outer lower-right corner is the screen's.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/openbox_lib.sh"
start_openbox_display
start_sim --seed 5

detail_keys() {
    grep -E '^DetailForm(X|Y|Width|Height)=' "$INI" 2>/dev/null | sort | tr '\n' ' ' || true
}

for MODE in False True; do
    start_with "[Preference]\nNoBorder=$MODE\n[Stock]\nCode=sh600000,sz000001\n[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\nDetailFormX=900\nDetailFormY=150\nDetailFormWidth=300\nDetailFormHeight=520\n"
    before=$(detail_keys)
    # A double click on the first row (below a header of about 25 pixels) opens the detail window.
    xdotool mousemove --window "$WIN" 60 36 click --repeat 2 --delay 80 1
    wait_until 100 other_window || fail "$MODE: no detail window"
    DETAIL=$(other_window)
    wait_outer_position "$DETAIL" "900 150" 100 ||
        fail "$MODE: detail window at $(outer_geometry "$DETAIL"), not at 900 150"
    sleep 1
    set -- $(outer_geometry "$DETAIL")
    [ "$1 $2 $3 $4" = "900 150 300 520" ] || fail "$MODE: detail window moved on to $*"
    close_with_alt_f4 "$WIN" "$TICKORA_PID"
    wait_until 600 bash -c "! kill -0 $TICKORA_PID" || fail "the program did not end"
    [ "$(detail_keys)" = "$before" ] || fail "$MODE: closing untouched wrote '$(detail_keys)'"
done

# An alert that holds at the first refresh.
start_with "[Stock]\nCode=sh600000\nNotification=sh600000:1,0.010,20000101000000;-\n[UI]\nFormX=100\nFormY=100\n"
wait_until 150 other_window || fail "no alarm popup"
POPUP=$(other_window)
read -r SW SH < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
corner() {
    set -- $(outer_geometry "$POPUP")
    echo "$(($1 + $3)) $(($2 + $4))"
}
wait_corner() {
    local i
    for i in $(seq 1 100); do
        [ "$(corner)" = "$SW $SH" ] && return 0
        sleep 0.1
    done
    return 1
}
wait_corner || fail "popup's lower-right corner at $(corner), not at $SW $SH"
sleep 1
[ "$(corner)" = "$SW $SH" ] || fail "popup moved on: lower-right corner at $(corner)"
echo "ok"
