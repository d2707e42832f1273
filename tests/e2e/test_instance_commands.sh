# The commands for the running copy (--hide, --toggle, --show, --refresh, --quit), a plain second
# start that brings a hidden window back, a socket left by a killed copy, and another user.
source "$(dirname "$0")/e2e_lib.sh"
SOCKET="$XDG_RUNTIME_DIR/tickora.sock"

shown() { [ -n "$(window_of "$1")" ]; }
hidden() { [ -z "$(window_of "$1")" ]; }
main_window_hidden() { ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }

# No copy runs: the commands that need one fail with a message, and nothing starts.
for command in --hide --refresh --quit; do
    set +e
    out=$("$TICKORA_BIN" "$command" 2>&1)
    rc=$?
    set -e
    [ "$rc" = 1 ] || fail "$command without a running copy exited $rc"
    [[ "$out" == *"not running"* ]] || fail "$command said: $out"
done

# --toggle without a running copy starts Tickora, shown.
start_tickora --toggle
FIRST=$TICKORA_PID
wait_until 1200 shown "$FIRST" || fail "--toggle did not start Tickora"
WIN=$(window_of "$FIRST")
wait_until 100 test -S "$SOCKET" || fail "no command socket at $SOCKET"
[ "$(stat -c %a "$SOCKET")" = 600 ] || fail "the socket's mode is $(stat -c %a "$SOCKET")"

"$TICKORA_BIN" --hide || fail "--hide failed"
wait_until 100 main_window_hidden "$WIN" || fail "--hide left the window shown"
"$TICKORA_BIN" --toggle || fail "--toggle failed"
wait_until 100 shown "$FIRST" || fail "--toggle did not bring the window back"
"$TICKORA_BIN" --toggle || fail "the second --toggle failed"
wait_until 100 main_window_hidden "$WIN" || fail "--toggle did not hide the shown window"
"$TICKORA_BIN" --refresh || fail "--refresh failed"

# A plain second start brings the hidden window back and still says why it does not open.
start_tickora
SECOND=$TICKORA_PID
wait_until 100 shown "$FIRST" || fail "a second start did not bring the hidden window back"
wait_until 600 shown "$SECOND" || fail "the second start showed no message"
xdotool windowfocus "$(window_of "$SECOND")" 2>/dev/null || true
sleep 0.3
xdotool key Return 2>/dev/null || true
wait_until 300 bash -c "! kill -0 $SECOND" || fail "the second start did not end"

# Another user reaches neither the socket nor the folder it is in.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    set +e
    setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 -c "
import socket, sys
s = socket.socket(socket.AF_UNIX)
try:
    s.connect(sys.argv[1]); s.sendall(b'quit\n'); print('connected')
except OSError as e:
    print('refused', e.errno)
" "$SOCKET" >"$TEST_HOME/other-user.out" 2>&1
    set -e
    grep -q refused "$TEST_HOME/other-user.out" || fail "another user: $(cat "$TEST_HOME/other-user.out")"
    kill -0 "$FIRST" || fail "another user's request ended Tickora"
else
    echo "not root: the other-user check is left out"
fi

# Lines that are not a known command change nothing.
python3 -c "
import socket, sys
for line in [b'rm -rf /\n', b'quit now please\n', b'\xff\xfe\n', b'x' * 5000]:
    s = socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); s.sendall(line); s.close()
" "$SOCKET"
sleep 0.5
kill -0 "$FIRST" || fail "an unknown line ended Tickora"

# A copy killed outright leaves its socket behind; the next start replaces it.
kill -9 "$FIRST"
wait_until 100 bash -c "! kill -0 $FIRST" || fail "the first copy did not die"
[ -S "$SOCKET" ] || fail "the killed copy left no socket (nothing tested)"
start_tickora
THIRD=$TICKORA_PID
wait_until 1200 shown "$THIRD" || fail "a start after a killed copy did not open its window"
WIN=$(window_of "$THIRD")
wait_until 100 "$TICKORA_BIN" --hide || fail "the new copy does not take commands"
wait_until 100 main_window_hidden "$WIN" || fail "--hide to the new copy left the window shown"
"$TICKORA_BIN" --show || fail "--show failed"
wait_until 100 shown "$THIRD" || fail "--show did not bring the window back"

# --quit ends the copy the usual way: it exits 0 and takes its socket with it.
"$TICKORA_BIN" --quit || fail "--quit failed"
set +e
wait "$THIRD"
rc=$?
set -e
[ "$rc" = 0 ] || fail "Tickora ended with $rc after --quit"
[ ! -e "$SOCKET" ] || fail "the socket stayed after --quit"
grep -q "^Code=sh000001,sz399001" "$INI" || fail "the watch list did not survive: $(cat "$INI")"
echo "ok"
