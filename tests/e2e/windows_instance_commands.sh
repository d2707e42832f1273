# tickora.exe under Wine: the commands for the running copy (--hide, --toggle, --show, --refresh,
# --quit) reach it through its hidden message window, a plain second start brings a hidden window
# back, and without a running copy the commands that need one fail.
source "$(dirname "$0")/windows_lib.sh"
start_bare_display
start_sim --seed 5

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
not_viewable() { ! viewable "$1"; }
command_exit() { # --word: the exit status of tickora.exe --word
    set +e
    wine "$TICKORA_BIN" "$1" >>"$TEST_HOME/commands.out" 2>&1
    local rc=$?
    set -e
    echo "$rc"
}

rc=$(command_exit --hide)
[ "$rc" = 1 ] || fail "--hide without a running copy exited $rc"

start_with_ini "[Stock]\nCode=sh600000\n[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\n"
FIRST=$TICKORA_PID
rc=$(command_exit --hide)
[ "$rc" = 0 ] || fail "--hide exited $rc"
wait_until 100 not_viewable "$WIN" || fail "--hide left the window shown"
rc=$(command_exit --toggle)
[ "$rc" = 0 ] || fail "--toggle exited $rc"
wait_until 100 viewable "$WIN" || fail "--toggle did not bring the window back"
rc=$(command_exit --refresh)
[ "$rc" = 0 ] || fail "--refresh exited $rc"

# A plain second start brings the hidden window back, then says why it does not open.
[ "$(command_exit --hide)" = 0 ] || fail "the second --hide failed"
wait_until 100 not_viewable "$WIN" || fail "the second --hide left the window shown"
start_exe
SECOND=$TICKORA_PID
wait_until 100 viewable "$WIN" || fail "a second start did not bring the hidden window back"
wait_until 600 window_titled "$SECOND" Tickora || fail "the second start showed no message"
focus_window "$(window_titled "$SECOND" Tickora)"
xdotool key Return
wait_until 300 bash -c "! kill -0 $SECOND" || fail "the second start did not end"

# --quit ends the first copy the usual way, also while its list menu is open: the menu closes
# first, and the window's place is written as it closes.
TICKORA_PID=$FIRST
wait_rows
open_menu list || fail "the list menu did not open"
rc=$(command_exit --quit)
[ "$rc" = 0 ] || fail "--quit exited $rc"
wait_until 300 exited || fail "--quit inside the list menu did not end Tickora"
grep -qx "Code=sh600000" "$INI" || fail "the watch list did not survive: $(tr '\n' ' ' <"$INI")"
echo "ok"
