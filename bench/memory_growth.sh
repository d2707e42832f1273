#!/usr/bin/env bash
# Memory over a long run: the Release build refreshing STOCKS stocks (default 200) every 5 s
# against the local simulator, RSS and PSS sampled every minute for MINUTES minutes.
#   bench/memory_growth.sh BUILD_DIR MINUTES [STOCKS]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:?BUILD_DIR}" && pwd)"
MINUTES="${2:-60}"
STOCKS="${3:-200}"
source "$ROOT/bench/bench_env.sh"
bench_start "$BUILD" "$STOCKS"
bench_write_settings "$(bench_codes "$STOCKS")" 5 1
"$BUILD/tickora" >"$BENCH_HOME/tickora.out" 2>&1 &
PID=$!
BENCH_PIDS+=("$PID")
printf "%-7s %10s %10s %9s\n" minute "RSS kB" "PSS kB" requests
for ((m = 0; m <= MINUTES; m++)); do
    [ "$m" -gt 0 ] && sleep 60
    kill -0 "$PID" 2>/dev/null || { echo "tickora ended" >&2; exit 1; }
    read -r rss pss < <(rss_pss_kb "$PID")
    requests=$(grep -cE "^GET /(rn=|list=)" "$BENCH_HOME/sim.log" || true)
    printf "%-7s %10s %10s %9s\n" "$m" "$rss" "$pss" "$requests"
done
