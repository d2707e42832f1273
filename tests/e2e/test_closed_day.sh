# A market found closed: the simulator answers with yesterday's trading date and prices that stand
# still, as the services do on a day the exchanges stay closed. After the first answer the program
# asks no more for half an hour, though its timer ticks every second inside a trading period that
# spans the day.
source "$(dirname "$0")/e2e_lib.sh"

# The answers decide only on a weekday after 09:35 Beijing time (UTC+8, whatever this machine's
# zone): at other times there is nothing to show.
beijing=$(($(date -u +%s) + 8 * 3600))
weekday=$(date -u -d "@$beijing" +%u)
if [ "$weekday" -ge 6 ] || [ $((beijing % 86400)) -lt $((9 * 3600 + 35 * 60)) ]; then
    echo "SKIP: Beijing time is $(date -u -d "@$beijing" '+%a %H:%M'): no weekday after 09:35"
    exit 77
fi
yesterday=$(date -u -d "@$((beijing - 86400))" +%F)

mkdir -p "$(dirname "$INI")"
cat >"$INI" <<INI
[Preference]
Frequency=1
StopRefreshOnWeekend=False
StopRefreshOnHoliday=False
[Refresh]
MFrom=00:00:00
MTo=23:59:59
LFrom=00:00:00
LTo=23:59:59
INI

requests() { grep -c "^GET /rn=" "$SIM_LOG" || true; }

start_sim --date "$yesterday"
start_tickora
wait_until 600 window_of "$TICKORA_PID" || fail "no window"
wait_until 300 grep -q "^GET /rn=" "$SIM_LOG" || fail "no quote request reached the simulator"
# Ten timer periods: a program that went on asking would have asked about ten more times.
sleep 10
[ "$(requests)" = 1 ] || fail "$(requests) quote requests on a closed day, 1 expected"

# The same program with answers dated today asks on every tick.
kill "$TICKORA_PID"
wait "$TICKORA_PID" 2>/dev/null || true
curl -s "http://$TICKORA_SINA_HOST/_control/date?value=" >/dev/null
before=$(requests)
start_tickora
wait_until 600 window_of "$TICKORA_PID" || fail "no window after the restart"
wait_until 300 bash -c "[ \$(grep -c '^GET /rn=' '$SIM_LOG') -ge $((before + 4)) ]" ||
    fail "no timed refreshes with answers dated today ($(requests) requests)"
echo "ok"
