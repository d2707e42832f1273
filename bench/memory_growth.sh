#!/usr/bin/env bash
# Memory over a long run: the Release build refreshing STOCKS stocks (default 200) every 5 s
# against the local simulator, RSS and PSS sampled every minute for MINUTES minutes.
#   bench/memory_growth.sh BUILD_DIR MINUTES [STOCKS] [--alerts]
# With --alerts the run has a window manager (openbox) and every stock carries four conditions
# that hold at once (price above 0.001, price below 99999, rise above -100 %, fall above -100 %),
# each held back until a different minute of the run, so alarm pop-ups keep appearing all hour;
# every 5 s each open pop-up is closed the way a user does (Alt+F4).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:?BUILD_DIR}" && pwd)"
MINUTES="${2:-60}"
STOCKS="${3:-200}"
ALERTS=0
[ "${4:-}" = "--alerts" ] && ALERTS=1
source "$ROOT/bench/bench_env.sh"
bench_start "$BUILD" "$STOCKS"
CODES=$(bench_codes "$STOCKS")
bench_write_settings "$CODES" 5 1
INI="$BENCH_HOME/Documents/Velmora/Tickora.ini"

if [ "$ALERTS" = 1 ]; then
    openbox --sm-disable >"$BENCH_HOME/openbox.out" 2>&1 &
    BENCH_PIDS+=("$!")
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    start=$(date +%s)
    spread=$((MINUTES > 2 ? MINUTES - 1 : 1))
    until_at() { date -d "@$((start + 60 * (1 + $1 % spread)))" +%Y%m%d%H%M%S; }
    notification="" i=0
    for code in ${CODES//,/ }; do
        notification+="$code:1,0.001,$(until_at "$i");3,99999.000,$(until_at $((i + 7)));"
        notification+="4,-100.000,$(until_at $((i + 19)));5,-100.000,$(until_at $((i + 31)));-"
        i=$((i + 1))
    done
    echo "Notification=$notification" >>"$INI"
fi

"$BUILD/tickora" >"$BENCH_HOME/tickora.out" 2>&1 &
PID=$!
BENCH_PIDS+=("$PID")

CLOSED_FILE="$BENCH_HOME/closed"
echo 0 >"$CLOSED_FILE"
if [ "$ALERTS" = 1 ]; then
    (
        closed=0
        while kill -0 "$PID" 2>/dev/null; do
            for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
                # xdotool's name patterns do not match CJK titles; compare the name here.
                [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "预警触发" ] || continue
                xdotool windowactivate --sync "$w" >/dev/null 2>&1 || continue
                [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || continue
                xdotool key --clearmodifiers alt+F4 && closed=$((closed + 1))
                echo "$closed" >"$CLOSED_FILE"
                sleep 0.2
            done
            sleep 5
        done
    ) &
    BENCH_PIDS+=("$!")
fi

printf "%-7s %10s %10s %9s %7s\n" minute "RSS kB" "PSS kB" requests popups
for ((m = 0; m <= MINUTES; m++)); do
    [ "$m" -gt 0 ] && sleep 60
    kill -0 "$PID" 2>/dev/null || { wait "$PID"; echo "tickora ended ($?):" >&2; cat "$BENCH_HOME/tickora.out" "$INI" >&2; exit 1; }
    read -r rss pss < <(rss_pss_kb "$PID")
    requests=$(grep -cE "^GET /(rn=|list=)" "$BENCH_HOME/sim.log" || true)
    printf "%-7s %10s %10s %9s %7s\n" "$m" "$rss" "$pss" "$requests" "$(cat "$CLOSED_FILE")"
done
