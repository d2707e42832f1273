# The real program against the simulator: live rows on screen, the requests it sends, and the
# settings file it writes.
source "$(dirname "$0")/e2e_lib.sh"

start_sim
start_tickora
wait_until 600 window_of "$TICKORA_PID" || fail "no window"
WIN=$(window_of "$TICKORA_PID")
wait_until 300 grep -q "GET /rn=" "$SIM_LOG" || fail "no quote request reached the simulator"
grep -q "GET /rn=[0-9]*000&list=sh000001,sz399001 " "$SIM_LOG" || fail "unexpected request: $(grep 'GET /rn=' "$SIM_LOG" | head -1)"
grep -qi "^User-Agent: HTTPGET" "$SIM_LOG" || fail "no HTTPGET user agent"
grep -qi "^Referer: https://finance.sina.com.cn/" "$SIM_LOG" || fail "no Referer on the quote request"
# The watch list was read (and normalised) into the settings file in Documents/Velmora.
wait_until 50 grep -q "^Code=sh000001,sz399001" "$INI" || fail "the settings file has no watch list"

# The rows are drawn: the list area is no longer plain background.
sleep 1
SHOT="$TEST_HOME/shot.png"
import -window "$WIN" "$SHOT" 2>/dev/null || fail "no screenshot"
COLOURS=$(convert "$SHOT" -crop 280x60+0+20 -format %k info:)
[ "$COLOURS" -gt 20 ] || fail "the list looks empty ($COLOURS colours)"

# The hotkey hides and shows the window.
xdotool key ctrl+alt+Home
wait_until 50 bash -c "! xdotool search --onlyvisible --pid $TICKORA_PID | grep -q ." || fail "hotkey did not hide"
xdotool key ctrl+alt+Home
wait_until 50 window_of "$TICKORA_PID" || fail "hotkey did not show"
echo "ok"
