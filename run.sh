#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts Tickora.
# Without a display it runs Tickora on a private Xvfb and saves screenshot.png after a few seconds.
#   --seconds N   end after N seconds
#   --demo        run against the bundled market simulator instead of the internet
#   --windows     build the Windows program (build-win/tickora.exe, MinGW-w64) and run it under Wine
#                 (the first run builds the Windows libraries, about ten minutes)
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
# New build folders use Ninja (scripts/install-deps.sh installs it); existing ones keep theirs.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

SECONDS_TO_RUN=""
DEMO=0
WINDOWS=0
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) SECONDS_TO_RUN="$2"; shift 2 ;;
        --seconds=*) SECONDS_TO_RUN="${1#*=}"; shift ;;
        --demo) DEMO=1; shift ;;
        --windows) WINDOWS=1; shift ;;
        *) echo "usage: $0 [--windows] [--demo] [--seconds N]" >&2; exit 2 ;;
    esac
done

./scripts/install-deps.sh
# The simulator is a Linux program either way; the Windows program talks to it from Wine.
if [ "$WINDOWS" = 0 ] || [ "$DEMO" = 1 ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF >/dev/null
fi
if [ "$WINDOWS" = 1 ]; then
    if [ "$DEMO" = 1 ]; then
        cmake --build build -j"$(nproc)" --target tickora-marketsim
    fi
    WIN_PREFIX=$(./scripts/build-windows-deps.sh | tail -n1)
    cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DTICKORA_WX_PREFIX="$WIN_PREFIX" >/dev/null
    cmake --build build-win -j"$(nproc)" --target tickora
    source scripts/wine-prefix.sh
    wine_prefix_setup
    PROGRAM=(wine "$ROOT/build-win/tickora.exe")
else
    cmake --build build -j"$(nproc)" --target tickora $( [ "$DEMO" = 1 ] && echo tickora-marketsim )
    PROGRAM=("$ROOT/build/tickora")
fi

source scripts/xvfb.sh
HEADLESS=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    HEADLESS=1
fi
start_xvfb_if_needed

PIDS=()
cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    # Let them go before their display does (Wine takes a moment).
    for _ in $(seq 1 50); do
        alive=0
        for p in "${PIDS[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
        [ "$alive" = 0 ] && break
        sleep 0.1
    done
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
"${PROGRAM[@]}" &
TICKORA_PID=$!
PIDS+=("$TICKORA_PID")

if [ "$HEADLESS" = 1 ]; then
    if [ "$WINDOWS" = 1 ]; then
        # Wine takes a few seconds more to start: wait for the program's window (Wine names the
        # window class after the executable), then let it draw.
        for _ in $(seq 1 60); do
            xdotool search --onlyvisible --classname tickora.exe >/dev/null 2>&1 && break
            kill -0 "$TICKORA_PID" 2>/dev/null || break
            sleep 1
        done
    fi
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
