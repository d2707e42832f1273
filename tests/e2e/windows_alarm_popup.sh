# tickora.exe under Wine and openbox: an alert condition that holds at the first refresh opens the
# alarm popup "预警触发" in the lower-right corner of the screen, kept above other windows, and the
# fired condition leaves the settings file.
source "$(dirname "$0")/windows_lib.sh"
start_openbox_display
start_sim --seed 5
# Price above 0.01 since 2000: holds at once.
start_with_ini "[Stock]\nCode=sh600000\nNotification=sh600000:1,0.010,20000101000000;-\n[UI]\nFormX=100\nFormY=100\n"
wait_window 预警触发 300 "the alert"
POPUP=$FOUND
read -r SW SH < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')

# The program puts the popup's outer rectangle (its Windows frame included) on the screen's
# corner. Wine maps the client area of a window with a frame, around which the window manager draws
# its own frame: the client's right and bottom edges are the width of the Windows frame (a few
# pixels) inside the screen's, and openbox's frame is on the screen.
in_corner() {
    local x y w h ox oy ow oh right bottom
    read -r x y < <(window_position "$POPUP")
    read -r w h < <(window_size "$POPUP")
    read -r ox oy ow oh < <(outer_geometry "$POPUP")
    right=$((SW - x - w))
    bottom=$((SH - y - h))
    [ "$right" -ge 0 ] && [ "$right" -le 8 ] && [ "$bottom" -ge 0 ] && [ "$bottom" -le 8 ] &&
        [ $((ox + ow)) -le "$SW" ] && [ $((oy + oh)) -le "$SH" ]
}
where() {
    echo "client at $(window_position "$POPUP") size $(window_size "$POPUP"), frame $(outer_geometry "$POPUP")"
}
wait_until 100 in_corner || fail "popup's $(where): not in the lower-right corner of $SW x $SH"
xprop -id "$POPUP" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the popup is not kept above other windows"
echo "popup: $(where)"

# Fired once: the condition is gone from the record.
wait_until 50 grep -qx "Notification=" "$INI" ||
    fail "the fired condition is still stored: $(grep ^Notification "$INI")"
echo "ok"
