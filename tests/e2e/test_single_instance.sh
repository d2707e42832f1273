# A second start under the same user shows the message and ends; the first keeps running.
source "$(dirname "$0")/e2e_lib.sh"

start_tickora
FIRST=$TICKORA_PID
wait_until 1200 window_of "$FIRST" || fail "the first window did not appear"
WIN=$(window_of "$FIRST")
[ "$(xdotool getwindowname "$WIN")" = "Tickora" ] || fail "title is not Tickora"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$X" = 100 ] && [ "$Y" = 100 ] || fail "window at $X,$Y instead of 100,100"
[ "$WIDTH" = 280 ] && [ "$HEIGHT" = 500 ] || fail "window is ${WIDTH}x${HEIGHT} instead of 280x500"

start_tickora
SECOND=$TICKORA_PID
wait_until 600 window_of "$SECOND" || fail "the second start showed no message"
MSG=$(window_of "$SECOND")
[ "$(xdotool getwindowname "$MSG")" = "Tickora" ] || fail "the message is not captioned Tickora"
# The message box is the only window of the second process: it never opened a main window.
[ "$(xdotool search --onlyvisible --pid "$SECOND" | wc -l)" = 1 ] || fail "the second start opened a window"
# No window manager: give the message box the focus ourselves, then answer it.
xdotool windowfocus "$MSG" 2>/dev/null || true
sleep 0.3
xdotool key Return 2>/dev/null || true
wait_until 300 bash -c "! kill -0 $SECOND" || fail "the second start did not end"
kill -0 "$FIRST" || fail "the first copy ended"
echo "ok"
