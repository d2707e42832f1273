#!/usr/bin/env bash
# The program's footprint next to its floor (a bare wx/GTK frame with the same list), measured in
# the same run on a private Xvfb against the local simulator, with a private HOME:
#   bench/footprint.sh BUILD_DIR [--quick]
# BUILD_DIR is a Release build with the benchmarks (tickora, tools/marketsim/tickora-marketsim,
# bench/bare_frame, bench/gui_bench_quote_list). A full run takes about 6 minutes, --quick about 2.
#
# What is counted:
# - CPU: user+system time of all the process's threads (/proc/PID/stat, in clock ticks, and the
#   live threads' run time in ns from /proc/PID/task/*/schedstat), over the measuring window,
#   as a percentage of one core. Another program's load on the machine does not enter these.
# - Wake-ups: voluntary context switches of the main thread (/proc/PID/task/PID/status) per
#   second: each time the main loop blocks in poll() and is woken again counts once.
# - Start to window shown: from starting the process to its first visible X window (polled with
#   xdotool every few ms, the same way for both), median of several starts.
# - RSS and PSS: /proc/PID/smaps_rollup a minute after start (PSS shares pages with every
#   process mapping the same libraries, other programs on the machine included).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:?usage: bench/footprint.sh BUILD_DIR [--quick]}" && pwd)"
QUICK=0
[ "${2:-}" = "--quick" ] && QUICK=1
STOCKS=50
SETTLE=5                          # seconds after start before measuring
if [ "$QUICK" = 1 ]; then
    WINDOW=20 MEMORY_AT=30 STARTS=3 GUI_MIN_TIME=0.5
else
    WINDOW=55 MEMORY_AT=60 STARTS=15 GUI_MIN_TIME=2
fi
for f in tickora tools/marketsim/tickora-marketsim bench/bare_frame bench/gui_bench_quote_list; do
    [ -x "$BUILD/$f" ] || { echo "footprint: $BUILD/$f is not built" >&2; exit 1; }
done
source "$ROOT/bench/bench_env.sh"
bench_start "$BUILD" "$STOCKS"
CODES=$(bench_codes "$STOCKS")
HZ=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# "tid ns" lines of the live threads; ns_delta sums the growth of the threads alive at both ends,
# so a thread that ends in between does not make the figure fall.
schedstat_ns() {
    local t
    for t in /proc/"$1"/task/*; do echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"; done
}
ns_delta() { awk 'NR == FNR { a[$1] = $2; next } ($1 in a) { s += $2 - a[$1] } END { printf "%d", s }' <(echo "$1") <(echo "$2"); }

# Starts a command in the background; PID gets its id.
launch() {
    "$@" >>"$BENCH_HOME/out.log" 2>&1 &
    PID=$!
    BENCH_PIDS+=("$PID")
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Milliseconds from start to the first visible window.
start_ms() {
    local t0 t1
    t0=$(now_ms)
    launch "$@"
    until xdotool search --onlyvisible --pid "$PID" >/dev/null 2>&1; do
        kill -0 "$PID" 2>/dev/null || { echo "footprint: $1 ended at start:" >&2; tail -5 "$BENCH_HOME/out.log" >&2; exit 1; }
        sleep 0.002
    done
    t1=$(now_ms)
    stop "$PID"
    echo $((t1 - t0))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# CPU and wake-ups of PID from SETTLE s after its start to SETTLE+WINDOW s: sets CPU_TICKS_PCT,
# CPU_NS_PCT, WAKEUPS_PER_S.
measure_cpu() {
    local pid=$1 started=$2 t0 t1 ticks0 ticks1 ns0 ns1 w0 w1
    sleep "$(awk -v s="$started" -v now="$(now_ms)" -v d="$SETTLE" 'BEGIN { w = d - (now - s) / 1000; print (w > 0 ? w : 0) }')"
    t0=$(now_ms) ticks0=$(cpu_ticks "$pid") ns0=$(schedstat_ns "$pid") w0=$(main_thread_wakeups "$pid")
    sleep "$WINDOW"
    t1=$(now_ms) ticks1=$(cpu_ticks "$pid") ns1=$(schedstat_ns "$pid") w1=$(main_thread_wakeups "$pid")
    local seconds
    seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1000 }')
    CPU_TICKS_PCT=$(awk -v d=$((ticks1 - ticks0)) -v hz="$HZ" -v s="$seconds" 'BEGIN { printf "%.3f", d / hz / s * 100 }')
    CPU_NS_PCT=$(awk -v d="$(ns_delta "$ns0" "$ns1")" -v s="$seconds" 'BEGIN { printf "%.3f", d / 1e9 / s * 100 }')
    WAKEUPS_PER_S=$(awk -v d=$((w1 - w0)) -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')
}

memory_at() {
    local pid=$1 started=$2
    sleep "$(awk -v s="$started" -v now="$(now_ms)" -v d="$MEMORY_AT" 'BEGIN { w = d - (now - s) / 1000; print (w > 0 ? w : 0) }')"
    rss_pss_kb "$pid" | awk '{ printf "RSS %.1f MB, PSS %.1f MB", $1 / 1024, $2 / 1024 }'
}

echo "footprint of $BUILD/tickora, $(date -u '+%F %T UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2

# Start-up, alternating the two programs so that both see the same machine.
bench_write_settings "$CODES" 10 0
TICKORA_STARTS=() BARE_STARTS=()
for ((i = 0; i < STARTS; i++)); do
    BARE_STARTS+=("$(start_ms "$BUILD/bench/bare_frame" "$STOCKS")")
    TICKORA_STARTS+=("$(start_ms "$BUILD/tickora")")
done
START_TICKORA=$(printf "%s\n" "${TICKORA_STARTS[@]}" | median)
START_BARE=$(printf "%s\n" "${BARE_STARTS[@]}" | median)
echo "start-up ms, tickora: ${TICKORA_STARTS[*]}; bare frame: ${BARE_STARTS[*]}" >&2

# Waiting: no refresh due (trading periods of one second at midnight), default timers.
bench_write_settings "$CODES" 10 0
T=$(now_ms); launch "$BUILD/tickora"
measure_cpu "$PID" "$T"
WAIT_TICKORA="$CPU_NS_PCT % ($CPU_TICKS_PCT % by ticks), $WAKEUPS_PER_S wake-ups/s"
stop "$PID"

# The floor: idle CPU and memory of the bare frame.
T=$(now_ms); launch "$BUILD/bench/bare_frame" "$STOCKS"
measure_cpu "$PID" "$T"
WAIT_BARE="$CPU_NS_PCT % ($CPU_TICKS_PCT % by ticks), $WAKEUPS_PER_S wake-ups/s"
MEM_BARE=$(memory_at "$PID" "$T")
stop "$PID"

# Refreshing 50 stocks every 10 s, and memory after the first minute.
bench_write_settings "$CODES" 10 1
T=$(now_ms); launch "$BUILD/tickora"
measure_cpu "$PID" "$T"
REFRESH_TICKORA="$CPU_TICKS_PCT % ($CPU_NS_PCT % of the threads alive at both ends)"
MEM_TICKORA=$(memory_at "$PID" "$T")
REQUESTS=$(grep -cE "^GET /(rn=|list=)" "$BENCH_HOME/sim.log" || true)
stop "$PID"

# UpdateQuoteList with every price changing, with its repaint.
GUI_CSV=$("$BUILD/bench/gui_bench_quote_list" --benchmark_min_time="$GUI_MIN_TIME" --benchmark_format=csv 2>>"$BENCH_HOME/out.log" |
    grep '^"BM_UpdateQuoteList/' || true)
gui_figure() {
    echo "$GUI_CSV" | awk -F, -v rows="$1" 'index($1, "\"BM_UpdateQuoteList/" rows "/") == 1 { printf "%.2f ms (CPU %.2f ms)", $3, $4 }'
}

W=(-62 -40)
printf "\n| %-60s | %-52s | %-44s |\n" "Figure" "Tickora" "Floor: bare wx/GTK frame, same list"
printf "|%s|%s|%s|\n" "$(printf -- '-%.0s' {1..62})" "$(printf -- '-%.0s' {1..54})" "$(printf -- '-%.0s' {1..46})"
printf "| %-60s | %-52s | %-44s |\n" "CPU while waiting (no refresh due, default timers), ${WINDOW} s" "$WAIT_TICKORA" "$WAIT_BARE"
printf "| %-60s | %-52s | %-44s |\n" "CPU while refreshing $STOCKS stocks every 10 s, ${WINDOW} s" "$REFRESH_TICKORA" "-"
printf "| %-60s | %-52s | %-44s |\n" "UpdateQuoteList, every price changing, 200 rows" "$(gui_figure 200)" "-"
printf "| %-60s | %-52s | %-44s |\n" "UpdateQuoteList, every price changing, 2,000 rows" "$(gui_figure 2000)" "-"
printf "| %-60s | %-52s | %-44s |\n" "Start to window shown (median of $STARTS)" "$START_TICKORA ms" "$START_BARE ms"
printf "| %-60s | %-52s | %-44s |\n" "Memory, $STOCKS stocks, ${MEMORY_AT} s after start" "$MEM_TICKORA" "$MEM_BARE"
echo "($REQUESTS quote requests answered while refreshing; CPU in % of one core)"
