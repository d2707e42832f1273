# tickora.exe under Wine against the simulator: its window, the requests it sends, the settings
# file beside it and the rows on screen.
#   windows_demo_run.sh TICKORA_EXE LINUX_BUILD_DIR
# The Wine prefix is the shared one of scripts/wine-prefix.sh, set up before e2e_lib.sh gives the
# test its private HOME; the program gets private settings from a Tickora.ini beside a copy of it.
source "$(dirname "$0")/../../scripts/wine-prefix.sh"
wine_prefix_setup
source "$(dirname "$0")/e2e_lib.sh"

APP="$TEST_HOME/app"
mkdir -p "$APP"
cp "$TICKORA_BIN" "$APP/tickora.exe"
: >"$APP/Tickora.ini"
INI="$APP/Tickora.ini"
TICKORA_BIN="$APP/tickora.exe"

start_sim
wine "$TICKORA_BIN" >>"$TEST_HOME/tickora.out" 2>&1 &
TICKORA_PID=$!
E2E_PIDS+=("$TICKORA_PID")

wait_until 600 window_of "$TICKORA_PID" || fail "no window ($(cat "$TEST_HOME/tickora.out"))"
WIN=$(window_of "$TICKORA_PID")
[ "$(xdotool getwindowname "$WIN")" = "Tickora" ] || fail "window title: $(xdotool getwindowname "$WIN")"
wait_until 300 grep -q "GET /rn=" "$SIM_LOG" || fail "no quote request reached the simulator"
grep -q "GET /rn=[0-9]*000&list=sh000001,sz399001 " "$SIM_LOG" || fail "unexpected request: $(grep 'GET /rn=' "$SIM_LOG" | head -1)"
grep -qi "^User-Agent: HTTPGET" "$SIM_LOG" || fail "no HTTPGET user agent"
grep -qi "^Referer: https://finance.sina.com.cn/" "$SIM_LOG" || fail "no Referer on the quote request"
# The settings file beside the executable was used: the watch list was written there.
wait_until 100 grep -q "^Code=sh000001,sz399001" "$INI" || fail "the settings file beside the program has no watch list"

# The rows are drawn: the list area is no longer plain background.
sleep 1
SHOT="$TEST_HOME/shot.png"
import -window "$WIN" "$SHOT" 2>/dev/null || fail "no screenshot"
COLOURS=$(convert "$SHOT" -crop 280x60+0+20 -format %k info:)
[ "$COLOURS" -gt 20 ] || fail "the list looks empty ($COLOURS colours)"
echo "ok"
