# An outdated program tells the user, opens the download page and ends; a current one starts.
source "$(dirname "$0")/e2e_lib.sh"

start_sim --version-answer "1.0.1.5;1.0.1.5"
start_tickora
wait_until 600 window_of "$TICKORA_PID" || fail "no message for an outdated version"
MSG=$(window_of "$TICKORA_PID")
[ "$(xdotool getwindowname "$MSG")" = "Tickora" ] || fail "the message is not captioned Tickora"
grep -q "GET /other/service.aspx?type=version" "$SIM_LOG" || fail "no version request in the log"
xdotool windowfocus "$MSG" 2>/dev/null || true
sleep 0.3
xdotool key Return 2>/dev/null || true
wait_until 300 bash -c "! kill -0 $TICKORA_PID" || fail "the outdated program did not end"
wait_until 50 test -s "$OPENED" || fail "the download page was not opened"
grep -qx "http://127.0.0.1:$MARKETSIM_PORT/stocktool.html" "$OPENED" || fail "opened $(cat "$OPENED")"

# The same version, and a version text that is not a number, let it start.
for answer in "1.0.1.4;1.0.1.4" "x;abc"; do
    curl -s "http://127.0.0.1:$MARKETSIM_PORT/_control/version?text=${answer/;/%3B}" >/dev/null
    start_tickora
    wait_until 600 window_of "$TICKORA_PID" || fail "no window with answer $answer"
    eval "$(xdotool getwindowgeometry --shell "$(window_of "$TICKORA_PID")")"
    [ "$WIDTH" = 280 ] || fail "answer $answer: not the main window (width $WIDTH)"
    kill "$TICKORA_PID"
    wait "$TICKORA_PID" 2>/dev/null || true
done
echo "ok"
