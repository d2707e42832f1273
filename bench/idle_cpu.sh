#!/usr/bin/env bash
# Idle CPU use of the running program with the default timers, over SECONDS (default 60), as a
# percentage of one core. Runs the Release build against the local simulator on a private Xvfb.
#   bench/idle_cpu.sh BUILD_DIR [SECONDS] [chart]
# With "chart" the list shows its 走势 column, the detail window is open on its 分时 page and the
# trading periods span the whole day: a refresh every 10 s and a minute line a minute, the most
# the program does while nobody touches it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
DURATION="${2:-60}"
CHART="${3:-}"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/demo_env.sh"
unset DISPLAY
start_xvfb_if_needed
HOME_DIR=$(mktemp -d)
trap 'kill $PID 2>/dev/null || true; stop_marketsim || true; stop_xvfb; rm -rf "$HOME_DIR"' EXIT
start_marketsim "$BUILD" "$HOME_DIR/sim.log" >/dev/null 2>&1
if [ "$CHART" = chart ]; then
    mkdir -p "$HOME_DIR/Documents/Velmora"
    printf "[Stock]\nCode=sh600000,sz000001,sh601318\n[Column]\nShowSparkline=True\n%b" \
        "[Refresh]\nMFrom=00:00:00\nMTo=11:59:59\nLFrom=12:00:00\nLTo=23:59:59\n" \
        >"$HOME_DIR/Documents/Velmora/Tickora.ini"
fi
HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" NO_AT_BRIDGE=1 "$BUILD/tickora" &
PID=$!
sleep 5
if [ "$CHART" = chart ]; then
    # The list menu's first item on the first row opens the detail window; its second tab is 分时.
    main=$(xdotool search --onlyvisible --pid "$PID" | head -n1)
    xdotool mousemove --window "$main" 40 36 click 1 sleep 0.3 click 3 sleep 0.7 key Down Return
    sleep 2
    detail=$(xdotool search --onlyvisible --pid "$PID" | grep -v "^$main\$" | tail -n1)
    xdotool mousemove --window "$detail" 95 14 click 1
    sleep 3
    xdotool mousemove 0 0
    sleep 1
fi
ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
HZ=$(getconf CLK_TCK)
before=$(ticks)
sleep "$DURATION"
after=$(ticks)
requests=$(grep -c "^GET /rn=" "$HOME_DIR/sim.log" || true)
minutes=$(grep -c "^GET /appstock/app/minute/query" "$HOME_DIR/sim.log" || true)
awk -v b="$before" -v a="$after" -v hz="$HZ" -v s="$DURATION" -v r="$requests" -v m="$minutes" \
    'BEGIN { printf "idle CPU: %.2f%% of one core over %d s (%d quote and %d minute-line requests in all)\n", (a - b) / hz / s * 100, s, r, m }'
