# Closing while a refresh waits for a hung server: the window goes at once, and a new start right
# after it is accepted (the single-instance lock is released before waiting for the refresh).
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/openbox_lib.sh"
start_openbox_display
start_sim --fault hang

start_tickora
FIRST=$TICKORA_PID
wait_until 600 main_window_of "$FIRST" || fail "no window"
WIN=$(main_window_of "$FIRST")
# The start-up refresh is out and hangs.
wait_until 100 grep -q "GET /rn=" "$SIM_LOG" || fail "no quote request reached the simulator"
close_with_alt_f4 "$WIN" "$FIRST"
# It is still waiting for the hung request (the test shows nothing otherwise).
kill -0 "$FIRST" 2>/dev/null || fail "the first copy ended at once"

start_tickora
SECOND=$TICKORA_PID
wait_until 300 main_window_of "$SECOND" || fail "the second start showed no window"
W2=$(main_window_of "$SECOND")
# The main window, not the "already running" message: it has the list's bottom bar size.
eval "$(xdotool getwindowgeometry --shell "$W2")"
[ "$HEIGHT" -gt 200 ] || fail "the second start showed a ${WIDTH}x${HEIGHT} window (the refusal message?)"
echo "ok"
