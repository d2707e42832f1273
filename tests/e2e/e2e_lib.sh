# Shared helpers of the end-to-end tests. Each test gets a private HOME; the program talks only to
# local addresses.
set -euo pipefail

TICKORA_BIN="$1"
BUILD_DIR="$2"
TEST_HOME=$(mktemp -d /tmp/tickora-e2e-XXXXXX)
export HOME="$TEST_HOME"
export XDG_CONFIG_HOME="$TEST_HOME/.config"
# The running copy's command socket lives here; no session bus unless a test starts its own.
export XDG_RUNTIME_DIR="$TEST_HOME/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
export NO_AT_BRIDGE=1
export GDK_BACKEND=x11
# Nothing answers on port 1: start-up checks fail fast instead of going to the internet.
export TICKORA_MAKER_HOST="${TICKORA_MAKER_HOST:-127.0.0.1:1}"
export TICKORA_SINA_HOST="${TICKORA_SINA_HOST:-127.0.0.1:1}"
export TICKORA_NETEASE_HOST="${TICKORA_NETEASE_HOST:-127.0.0.1:1}"
export TICKORA_TENCENT_HOST="${TICKORA_TENCENT_HOST:-127.0.0.1:1}"
export TICKORA_SUGGEST_HOST="${TICKORA_SUGGEST_HOST:-127.0.0.1:1}"
INI="$TEST_HOME/Documents/Velmora/Tickora.ini"
# The program is ended with signals here, so leak checks say nothing; the GUI tests do them.
# Without them a sanitizer build starts several times faster.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="detect_leaks=0"
fi
E2E_PIDS=()

# An X display of the test's own, so that tests run side by side: the pointer, the keyboard focus
# and the windows xdotool finds are per display.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
unset DISPLAY
start_xvfb_if_needed || { echo "FAIL: could not start Xvfb" >&2; exit 1; }
E2E_PIDS+=("$XVFB_PID")

e2e_cleanup() {
    for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    sleep 0.2
    for p in "${E2E_PIDS[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$TEST_HOME"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # What the program said, for a failure that does not come back on a rerun.
    if [ -s "$TEST_HOME/tickora.out" ]; then
        echo "--- tickora.out (last 30 lines):" >&2
        tail -n 30 "$TEST_HOME/tickora.out" >&2
    fi
    exit 1
}

# Waits until the command succeeds (limit in tenths of a second, default 15 s).
wait_until() {
    local limit=$1
    shift
    local i
    for i in $(seq 1 "$limit"); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The first visible window of a process, by pid.
window_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1
}

# Starts the program in the background; its pid goes to TICKORA_PID.
start_tickora() {
    "$TICKORA_BIN" "$@" >>"$TEST_HOME/tickora.out" 2>&1 &
    TICKORA_PID=$!
    E2E_PIDS+=("$TICKORA_PID")
}

# The local market simulator (scripts/demo_env.sh); its request log is $SIM_LOG.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/demo_env.sh"
SIM_LOG="$TEST_HOME/marketsim.log"
start_sim() {
    start_marketsim "$BUILD_DIR" "$SIM_LOG" "$@"
    E2E_PIDS+=("$MARKETSIM_PID")
}

# A fake xdg-open first on PATH that records the addresses the program opens in $OPENED.
OPENED="$TEST_HOME/opened-urls"
mkdir -p "$TEST_HOME/bin"
cat >"$TEST_HOME/bin/xdg-open" <<EOS
#!/bin/sh
echo "\$1" >>"$OPENED"
EOS
chmod +x "$TEST_HOME/bin/xdg-open"
export PATH="$TEST_HOME/bin:$PATH"
