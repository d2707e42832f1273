# Sourced by the footprint benchmarks: a private Xvfb, a private HOME with a settings file, the
# local market simulator, and memory/CPU readings of a running process.
#
#   bench_start BUILD_DIR EXTRA_SHARES   Xvfb, HOME (BENCH_HOME) and simulator with that many
#                                        made-up shares; cleaned up on exit
#   bench_write_settings CODES SECONDS ALL_DAY
#                                        watch list, refresh interval; ALL_DAY=1 refreshes at any
#                                        hour, 0 makes no refresh due (trading periods of 1 second
#                                        at midnight)
#   bench_codes N                        N codes the simulator answers with moving prices
#   cpu_ticks PID                        user+system clock ticks of the process
#   main_thread_wakeups PID              voluntary context switches of the main thread
#   rss_pss_kb PID                       "RSS PSS" in kB (smaps_rollup)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/demo_env.sh"

BENCH_HOME=""
BENCH_PIDS=()

bench_cleanup() {
    local p
    for p in "${BENCH_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${BENCH_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
    stop_marketsim >/dev/null 2>&1 || true
    stop_xvfb
    [ -n "$BENCH_HOME" ] && rm -rf "$BENCH_HOME"
}

bench_start() {
    local build="$1" extra="$2"
    unset DISPLAY
    start_xvfb_if_needed
    BENCH_HOME=$(mktemp -d "${TMPDIR:-/tmp}/tickora-bench.XXXXXX")
    trap bench_cleanup EXIT
    export HOME="$BENCH_HOME" XDG_CONFIG_HOME="$BENCH_HOME/.config" NO_AT_BRIDGE=1 GDK_BACKEND=x11
    start_marketsim "$build" "$BENCH_HOME/sim.log" --extra-shares "$extra" >/dev/null 2>&1
}

bench_codes() {
    local n="$1" i codes=""
    for ((i = 0; i < n; i++)); do
        codes+="${codes:+,}sh$((603000 + i))"
    done
    echo "$codes"
}

bench_write_settings() {
    local codes="$1" seconds="$2" allDay="$3" from to
    if [ "$allDay" = 1 ]; then
        from="00:00:00" to="23:59:59"
    else
        from="00:00:00" to="00:00:01"
    fi
    mkdir -p "$BENCH_HOME/Documents/Velmora"
    cat >"$BENCH_HOME/Documents/Velmora/Tickora.ini" <<EOS
[Preference]
Frequency=$seconds
StopRefreshOnWeekend=false
[Refresh]
MFrom=$from
MTo=$to
LFrom=$from
LTo=$to
[Stock]
Code=$codes
EOS
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
main_thread_wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }
rss_pss_kb() { awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { print r, p }' "/proc/$1/smaps_rollup"; }
