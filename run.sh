#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts Tickora.
# Without a display it runs Tickora on a private Xvfb and saves screenshot.png after a few seconds.
#   --seconds N   end after N seconds
#   --demo        run against the bundled market simulator instead of the internet
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

SECONDS_TO_RUN=""
DEMO=0
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) SECONDS_TO_RUN="$2"; shift 2 ;;
        --seconds=*) SECONDS_TO_RUN="${1#*=}"; shift ;;
        --demo) DEMO=1; shift ;;
        *) echo "usage: $0 [--demo] [--seconds N]" >&2; exit 2 ;;
    esac
done

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tickora $( [ "$DEMO" = 1 ] && echo tickora-marketsim )

source scripts/xvfb.sh
HEADLESS=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    HEADLESS=1
fi
start_xvfb_if_needed

PIDS=()
cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    stop_xvfb
}
trap cleanup EXIT
trap 'exit 0' INT TERM

if [ "$DEMO" = 1 ]; then
    source scripts/demo_env.sh
    start_marketsim "$ROOT/build" "$ROOT/build/marketsim.log"
    PIDS+=("$MARKETSIM_PID")
    echo "demo: market simulator on port $MARKETSIM_PORT, request log build/marketsim.log"
fi

export NO_AT_BRIDGE=1
./build/tickora &
TICKORA_PID=$!
PIDS+=("$TICKORA_PID")

if [ "$HEADLESS" = 1 ]; then
    sleep 4
    if import -window root screenshot.png 2>/dev/null; then
        echo "headless: saved screenshot.png (display $DISPLAY)"
    fi
fi

if [ -n "$SECONDS_TO_RUN" ]; then
    for _ in $(seq 1 "$SECONDS_TO_RUN"); do
        kill -0 "$TICKORA_PID" 2>/dev/null || break
        sleep 1
    done
    exit 0
fi
wait "$TICKORA_PID" || true
