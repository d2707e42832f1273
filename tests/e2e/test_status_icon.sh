# The status-area icon against a stand-in status area on a private session bus: it registers when
# the status area appears (not before), its menu has the designed items, the middle click and
# "显示/隐藏 Tickora" hide and show the window, and "退出" ends Tickora the usual way.
source "$(dirname "$0")/e2e_lib.sh"
HOST="$(dirname "$0")/fake_status_host.py"
RECORD="$TEST_HOME/items"

BUS_INFO=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(echo "$BUS_INFO" | sed -n 1p)
E2E_PIDS+=("$(echo "$BUS_INFO" | sed -n 2p)")

main_window_hidden() { ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
registered() { [ -s "$RECORD" ]; }

# A bus without a status area: Tickora runs as ever, with its one window and nothing said.
start_tickora
PID=$TICKORA_PID
wait_until 1200 window_of "$PID" || fail "the window did not appear: $(tail -5 "$TEST_HOME/tickora.out")"
WIN=$(window_of "$PID")
sleep 1
[ "$(xdotool search --onlyvisible --pid "$PID" | wc -l)" = 1 ] || fail "more than the main window is shown"

# The status area appears: the icon registers with it.
/usr/bin/python3 "$HOST" serve "$RECORD" &
E2E_PIDS+=("$!")
wait_until 150 registered || fail "no item registered with the status area"
wait_until 50 bash -c "/usr/bin/python3 '$HOST' menu '$RECORD' | grep -q ." || fail "the item has no menu"
MENU=$(/usr/bin/python3 "$HOST" menu "$RECORD")
EXPECTED=$'显示/隐藏 Tickora\n刷新\n选项...\n关于...\n-\n退出'
[ "$MENU" = "$EXPECTED" ] || fail "the menu is:
$MENU"

/usr/bin/python3 "$HOST" middle "$RECORD"
wait_until 100 main_window_hidden "$WIN" || fail "the middle click did not hide the window"
/usr/bin/python3 "$HOST" click "$RECORD" "显示/隐藏 Tickora"
wait_until 100 window_of "$PID" || fail "显示/隐藏 did not bring the window back"
/usr/bin/python3 "$HOST" click "$RECORD" "显示/隐藏 Tickora"
wait_until 100 main_window_hidden "$WIN" || fail "显示/隐藏 did not hide the window"

# "关于..." opens the about box; a quit from outside while it is open cancels it and ends Tickora.
/usr/bin/python3 "$HOST" click "$RECORD" "显示/隐藏 Tickora"
wait_until 100 window_of "$PID" || fail "显示/隐藏 did not bring the window back"
/usr/bin/python3 "$HOST" click "$RECORD" "关于..."
wait_until 100 bash -c "[ \$(xdotool search --onlyvisible --pid $PID | wc -l) -ge 2 ]" || fail "关于... opened no window"
"$TICKORA_BIN" --quit || fail "--quit failed while the about box was open"
set +e
wait "$PID"
rc=$?
set -e
[ "$rc" = 0 ] || fail "Tickora ended with $rc after --quit with the about box open: $(tail -5 "$TEST_HOME/tickora.out")"

# "退出" ends Tickora the usual way.
start_tickora
PID=$TICKORA_PID
wait_until 1200 window_of "$PID" || fail "the window did not appear: $(tail -5 "$TEST_HOME/tickora.out")"
wait_until 150 bash -c "[ \$(wc -l <'$RECORD') -ge 2 ]" || fail "the new copy's icon did not register"
/usr/bin/python3 "$HOST" click "$RECORD" "退出"
set +e
wait "$PID"
rc=$?
set -e
[ "$rc" = 0 ] || fail "Tickora ended with $rc after 退出"
[ ! -e "$XDG_RUNTIME_DIR/tickora.sock" ] || fail "退出 left the command socket (not the usual exit)"

# With the option off no icon registers.
: >"$RECORD"
printf '[Preference]\nTrayIcon=False\n' >>"$INI"
start_tickora
PID=$TICKORA_PID
wait_until 1200 window_of "$PID" || fail "the window did not appear with TrayIcon=False: $(tail -5 "$TEST_HOME/tickora.out")"
sleep 2
registered && fail "an icon registered with TrayIcon=False"
echo "ok"
