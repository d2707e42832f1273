# --quit while a handler of the program runs a nested loop: the list's pop-up menu, the import's
# file dialog and its summary box. Each loop is ended first and the program then exits cleanly,
# with its settings file written and nothing imported that the user did not confirm. --refresh
# fetches even when no timed refresh would (it is forced).
source "$(dirname "$0")/e2e_lib.sh"

start_sim
mkdir -p "$(dirname "$INI")"
printf 'sh601318\n' >"$TEST_HOME/import.txt"
requests() { grep -c "^GET /rn=" "$SIM_LOG" || true; }

# Window ids of the program's visible windows titled exactly TITLE.
titled() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TICKORA_PID" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
    done
    return 0
}
has_titled() { [ -n "$(titled "$1")" ]; }
# A mapped override-redirect window of the program: GTK's pop-up menu.
menu_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TICKORA_PID" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" &&
            [ "$(xwininfo -id "$w" | awk '/Height:/ {print $2}')" -gt 40 ] && return 0
    done
    return 1
}
exited() { ! kill -0 "$TICKORA_PID" 2>/dev/null; }

start_copy() {
    # No timed refresh: only the start's fetch and forced ones ask the simulator.
    printf '[Stock]\nCode=sh600000,sz000001\n[Preference]\nAutoRefresh=False\n[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\n' >"$INI"
    start_tickora
    wait_until 1200 has_titled Tickora || fail "the window did not appear"
    WIN=$(titled Tickora | head -n1)
    wait_until 300 bash -c "[ \$(grep -c '^GET /rn=' '$SIM_LOG') -gt $1 ]" || fail "no first refresh"
}

quit_now() { # what the loop was, for the messages
    "$TICKORA_BIN" --quit || fail "--quit failed inside the $1"
    wait_until 300 exited || fail "--quit inside the $1 did not end the program"
    set +e
    wait "$TICKORA_PID"
    local rc=$?
    set -e
    [ "$rc" = 0 ] || fail "Tickora ended with $rc after --quit inside the $1"
    grep -q "^Code=sh600000,sz000001$" "$INI" || fail "after --quit inside the $1 the file holds: $(cat "$INI")"
    grep -q "^FormX=" "$INI" || fail "after --quit inside the $1 the window's place was not written: $(cat "$INI")"
    echo "quit inside the $1: ok"
}

# 1. The list's pop-up menu; and --refresh, forced, while no timed refresh is due.
start_copy "$(requests)"
before=$(requests)
"$TICKORA_BIN" --refresh || fail "--refresh failed"
wait_until 100 bash -c "[ \$(grep -c '^GET /rn=' '$SIM_LOG') -gt $before ]" || fail "--refresh fetched nothing"
xdotool mousemove --window "$WIN" 60 36 click 3
wait_until 100 menu_shown || fail "the list menu did not open"
quit_now "list menu"

# 2. The import's file dialog, opened from the options menu (the "设置" link at the bottom).
start_copy "$(requests)"
open_import_dialog() {
    xdotool mousemove --window "$WIN" 20 480 click 1
    wait_until 100 menu_shown || fail "the options menu did not open"
    xdotool key Down Down Down Down Down Return
    wait_until 100 has_titled "导入自选股" || fail "no file dialog (windows: $(xdotool search --onlyvisible --pid "$TICKORA_PID" getwindowname %@ 2>/dev/null | tr '\n' '|'))"
}
open_import_dialog
quit_now "import file dialog"

# 3. The import's summary box, after a file was chosen.
start_copy "$(requests)"
open_import_dialog
DIALOG=$(titled "导入自选股" | head -n1)
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool key --window "$DIALOG" ctrl+l
sleep 0.3
xdotool type --delay 20 "$TEST_HOME/import.txt"
xdotool key Return
wait_until 100 bash -c "! xwininfo -id $DIALOG 2>/dev/null | grep -q IsViewable" || fail "the file dialog stayed"
wait_until 100 has_titled "导入自选股" || fail "no summary box"
quit_now "import summary box"
echo "ok"
