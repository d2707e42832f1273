# Under a real window manager (openbox): the main and detail windows stay out of pagers and task
# lists and, while AlwaysTop is on, are on every workspace; a window hidden at an edge comes back
# with tickora --show and stays until the pointer has been over it.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/openbox_lib.sh"
start_openbox_display
start_sim --seed 5

state_of() { xprop -id "$1" _NET_WM_STATE _NET_WM_DESKTOP; }
# Sticky: on every workspace (openbox says so with the desktop number 0xFFFFFFFF).
sticky() { xprop -id "$1" _NET_WM_DESKTOP | grep -q "= 4294967295"; }
has_state() { state_of "$1" | grep -q "$2"; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }

quit_tickora() {
    "$TICKORA_BIN" --quit || fail "--quit failed"
    wait_until 600 bash -c "! kill -0 $TICKORA_PID" || fail "the program did not end"
}

[ "$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')" -ge 2 ] || fail "openbox has one workspace only"

for TOP in True False; do
    start_with "[Preference]\nAlwaysTop=$TOP\nAutoDock=False\n[Stock]\nCode=sh600000\n[UI]\nFormX=100\nFormY=100\nDetailFormX=900\nDetailFormY=150\n"
    xdotool mousemove --window "$WIN" 60 36 click --repeat 2 --delay 80 1
    wait_until 100 other_window || fail "AlwaysTop=$TOP: no detail window"
    DETAIL=$(other_window)
    for w in "$WIN" "$DETAIL"; do
        wait_until 50 has_state "$w" _NET_WM_STATE_SKIP_PAGER || fail "AlwaysTop=$TOP: $w not skipped by pagers: $(state_of "$w")"
        has_state "$w" _NET_WM_STATE_SKIP_TASKBAR || fail "AlwaysTop=$TOP: $w in the task list: $(state_of "$w")"
        if [ "$TOP" = True ]; then
            wait_until 50 sticky "$w" || fail "$w is not on every workspace: $(state_of "$w")"
        else
            sticky "$w" && fail "$w is sticky with AlwaysTop off: $(state_of "$w")"
        fi
    done
    # On the second workspace the windows are there only when sticky.
    xdotool set_desktop 1
    sleep 0.5
    if [ "$TOP" = True ]; then
        viewable "$WIN" && viewable "$DETAIL" || fail "the windows left with the workspace"
    else
        viewable "$WIN" && fail "a window without AlwaysTop followed to the other workspace"
    fi
    xdotool set_desktop 0
    sleep 0.3
    quit_tickora
done

# Hidden at the right edge, brought back by --show, and hidden again after the pointer came and left.
read -r SW _ < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
start_with "[Preference]\nAutoDock=True\n[Stock]\nCode=sh600000\n[UI]\nFormX=$((SW - 280))\nFormY=200\nWidth=280\nHeight=500\n"
xdotool mousemove 400 600
outer_x() { set -- $(outer_geometry "$WIN"); echo "$1"; }
hidden_at_edge() { [ "$(outer_x)" -ge $((SW - 5)) ]; }
wait_until 100 hidden_at_edge || fail "the window did not hide at the right edge (x $(outer_x))"
"$TICKORA_BIN" --show || fail "--show failed"
back_from_edge() { ! hidden_at_edge; }
wait_until 100 back_from_edge || fail "--show left the window at the edge"
sleep 1
hidden_at_edge && fail "the brought-back window hid again without the pointer"
set -- $(outer_geometry "$WIN")
xdotool mousemove $(($1 + 50)) $(($2 + 100))
sleep 0.5
xdotool mousemove 400 600
wait_until 100 hidden_at_edge || fail "after the pointer came and left, the window did not hide again"
quit_tickora
echo "ok"
