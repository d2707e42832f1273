# Closing while a refresh waits for a hung server: the window goes at once, a new start right
# after it is accepted (the single-instance lock is released before waiting for the refresh), and
# when that refresh is answered after all it changes nothing in the settings file the new start
# has loaded: the closed copy's watch list no longer follows its answers.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/openbox_lib.sh"
start_openbox_display
# Sina answers nothing until the fault is switched.
start_sim --fault sina:hold

# Alive and not a zombie that has ended but not been waited for.
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}
quote_requests() {
    grep -c "^GET $1" "$SIM_LOG" || true
}

mkdir -p "$(dirname "$INI")"
printf '[Stock]\nCode=sh000001,sz399001\n[Preference]\nAutoRefresh=False\n' >"$INI"

start_tickora
FIRST=$TICKORA_PID
wait_until 600 main_window_of "$FIRST" || fail "no window"
WIN=$(main_window_of "$FIRST")
# The start-up refresh is out and hangs.
wait_until 100 grep -q "GET /rn=" "$SIM_LOG" || fail "no quote request reached the simulator"
close_with_alt_f4 "$WIN" "$FIRST"
# It is still waiting for the hung request (the test shows nothing otherwise).
running "$FIRST" || fail "the first copy ended at once"

# The next start takes its quotes from Tencent, which answers at once: only the closed copy's
# request stays held.
sed -i 's/^\[Preference\]$/[Preference]\nDataSource=2/' "$INI"
start_tickora
SECOND=$TICKORA_PID
wait_until 300 main_window_of "$SECOND" || fail "the second start showed no window"
W2=$(main_window_of "$SECOND")
# The main window, not the "already running" message: it has the list's bottom bar size.
eval "$(xdotool getwindowgeometry --shell "$W2")"
[ "$HEIGHT" -gt 200 ] || fail "the second start showed a ${WIDTH}x${HEIGHT} window (the refusal message?)"
wait_until 100 grep -q "GET /q=" "$SIM_LOG" || fail "the second start asked Tencent nothing"
running "$FIRST" || fail "the first copy ended before its answer came"
cp "$INI" "$TEST_HOME/loaded.ini"

# The held request is answered now, with the codes in the other order: a copy that still wrote
# would make the stored watch list follow them.
[ "$(curl -s "http://127.0.0.1:$MARKETSIM_PORT/_control/fault?mode=sina:reorder")" = "fault=sina:reorder" ] ||
    fail "cannot release the held answer"
wait_until 100 bash -c "$(declare -f running); ! running $FIRST" || fail "the first copy did not end after its answer"
# It ended on that answer, not on its time-out: a failed Sina request would have asked Tencent too.
[ "$(quote_requests /q=)" = 1 ] || fail "the first copy's Sina request failed and fell back to Tencent"
diff -u "$TEST_HOME/loaded.ini" "$INI" || fail "the closed copy wrote the settings file after its refresh ended"
running "$SECOND" || fail "the second copy ended"
echo "ok"
