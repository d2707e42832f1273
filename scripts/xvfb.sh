# Sourced by run.sh, test.sh and the tests: starts a private Xvfb when there is no display.
# Sets DISPLAY and XVFB_PID (empty when an existing display is used). The server picks a free
# display number itself (-displayfd) and reports it once it accepts clients, so that any number
# of tests can start one at the same time without taking each other's. -noreset: by default the
# server resets whenever its last client leaves, and a program that connects just then (while a
# test polls the display with xdotool, say) is refused.
XVFB_PID=""
start_xvfb_if_needed() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        return 0
    fi
    local dir number=""
    dir=$(mktemp -d /tmp/tickora-xvfb-XXXXXX)
    mkfifo "$dir/display"
    Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    read -r -t 30 number <"$dir/display" || true
    rm -rf "$dir"
    if [ -z "$number" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
        echo "could not start Xvfb" >&2
        return 1
    fi
    export DISPLAY=":$number"
}
stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}
