# Sourced by run.sh (--demo) and the end-to-end tests: starts the local market simulator and
# points Tickora's service hosts at it.
#
#   start_marketsim BUILD_DIR LOG_FILE [simulator arguments...]
#       starts BUILD_DIR/tools/marketsim/tickora-marketsim on a free port, waits (at most 10 s)
#       until it listens, sets MARKETSIM_PID and MARKETSIM_PORT and exports
#       TICKORA_SINA_HOST, TICKORA_NETEASE_HOST, TICKORA_TENCENT_HOST, TICKORA_SUGGEST_HOST,
#       TICKORA_MAKER_HOST, TICKORA_MINUTE_HOST.
#   stop_marketsim
#       ends it with SIGTERM and waits; fails when it does not stop within 10 s.
MARKETSIM_PID=""
MARKETSIM_PORT=""

start_marketsim() {
    local build="$1" log="$2"
    shift 2
    local bin="$build/tools/marketsim/tickora-marketsim"
    if [ ! -x "$bin" ]; then
        echo "start_marketsim: $bin is not built" >&2
        return 1
    fi
    local dir
    dir=$(mktemp -d "${TMPDIR:-/tmp}/marketsim.XXXXXX")
    "$bin" --port 0 --port-file "$dir/port" --log "$log" "$@" &
    MARKETSIM_PID=$!
    local i
    for i in $(seq 1 100); do
        if [ -s "$dir/port" ] || ! kill -0 "$MARKETSIM_PID" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ ! -s "$dir/port" ]; then
        echo "start_marketsim: the simulator did not start listening" >&2
        kill "$MARKETSIM_PID" 2>/dev/null || true
        MARKETSIM_PID=""
        rm -rf "$dir"
        return 1
    fi
    MARKETSIM_PORT=$(cat "$dir/port")
    rm -rf "$dir"
    export TICKORA_SINA_HOST="127.0.0.1:$MARKETSIM_PORT"
    export TICKORA_NETEASE_HOST="127.0.0.1:$MARKETSIM_PORT"
    export TICKORA_TENCENT_HOST="127.0.0.1:$MARKETSIM_PORT"
    export TICKORA_SUGGEST_HOST="127.0.0.1:$MARKETSIM_PORT"
    export TICKORA_MAKER_HOST="127.0.0.1:$MARKETSIM_PORT"
    export TICKORA_MINUTE_HOST="127.0.0.1:$MARKETSIM_PORT"
}

stop_marketsim() {
    if [ -z "$MARKETSIM_PID" ]; then
        return 0
    fi
    kill -TERM "$MARKETSIM_PID" 2>/dev/null || true
    local i
    for i in $(seq 1 100); do
        if ! kill -0 "$MARKETSIM_PID" 2>/dev/null; then
            wait "$MARKETSIM_PID" 2>/dev/null || true
            MARKETSIM_PID=""
            return 0
        fi
        sleep 0.1
    done
    echo "stop_marketsim: the simulator did not stop" >&2
    return 1
}
