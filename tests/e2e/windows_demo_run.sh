# tickora.exe under Wine against the simulator: its window, the requests it sends, the settings
# file beside it, the rows on screen, and the quote behind a row: a double click on the first row
# opens the detail window titled with the simulator's name and code of that stock.
#   windows_demo_run.sh TICKORA_EXE LINUX_BUILD_DIR
source "$(dirname "$0")/windows_lib.sh"
start_bare_display
start_sim

# No settings yet: the default watch list of the two indices.
start_with_ini ""
wait_rows
grep -q "GET /rn=[0-9]*000&list=sh000001,sz399001 " "$SIM_LOG" || fail "unexpected request: $(grep 'GET /rn=' "$SIM_LOG" | head -1)"
grep -qi "^User-Agent: HTTPGET" "$SIM_LOG" || fail "no HTTPGET user agent"
grep -qi "^Referer: https://finance.sina.com.cn/" "$SIM_LOG" || fail "no Referer on the quote request"
# The settings file beside the executable was used: the watch list was written there.
wait_until 100 grep -q "^Code=sh000001,sz399001" "$INI" || fail "the settings file beside the program has no watch list"

# The first row is the Shanghai composite index.
xdotool mousemove --window "$WIN" 60 56 click --repeat 2 --delay 80 1
wait_window "上证指数 (000001)" 150 "double click on the first row"
echo "detail window: '$(xdotool getwindowname "$FOUND")'"
echo "ok"
