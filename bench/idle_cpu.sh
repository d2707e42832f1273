#!/usr/bin/env bash
# Idle CPU use of the running program with the default timers, over SECONDS (default 60), as a
# percentage of one core. Runs the Release build against the local simulator on a private Xvfb.
#   bench/idle_cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
DURATION="${2:-60}"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/demo_env.sh"
unset DISPLAY
start_xvfb_if_needed
HOME_DIR=$(mktemp -d)
trap 'kill $PID 2>/dev/null || true; stop_marketsim || true; stop_xvfb; rm -rf "$HOME_DIR"' EXIT
start_marketsim "$BUILD" "$HOME_DIR/sim.log" >/dev/null 2>&1
HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" NO_AT_BRIDGE=1 "$BUILD/tickora" &
PID=$!
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
HZ=$(getconf CLK_TCK)
before=$(ticks)
sleep "$DURATION"
after=$(ticks)
requests=$(grep -c "^GET /rn=" "$HOME_DIR/sim.log" || true)
awk -v b="$before" -v a="$after" -v hz="$HZ" -v s="$DURATION" -v r="$requests" \
    'BEGIN { printf "idle CPU: %.2f%% of one core over %d s (%d quote requests in all)\n", (a - b) / hz / s * 100, s, r }'
