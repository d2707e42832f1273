# tickora.exe under Wine: a second start by the same user shows the message "您已经打开了Tickora,
# 请不要重复打开" captioned "Tickora" and ends without a window of its own once it is answered; the
# first copy keeps running with its window.
source "$(dirname "$0")/windows_lib.sh"
start_bare_display
start_sim --seed 5
start_with_ini "[Stock]\nCode=sh600000\n[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\n"
FIRST=$TICKORA_PID
FIRST_WIN=$WIN

# TEXT as Wine's debug output writes a wide string: printable ASCII as it is, every other UTF-16
# unit as a backslash and four hexadecimal digits.
wine_debug_text() {
    local unit
    for unit in $(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx2); do
        if ((16#$unit >= 32 && 16#$unit < 127 && 16#$unit != 92 && 16#$unit != 34)); then
            printf "\\x${unit:2:2}"
        else
            printf '\\%s' "$unit"
        fi
    done
}

# The second copy runs with Wine's trace of window creation, which names the text of every window
# (the message is the text of a static control in the message box).
start_exe WINEDEBUG=+win
SECOND=$TICKORA_PID
wait_until 600 window_titled "$SECOND" Tickora || fail "the second start showed no message"
MSG=$(window_titled "$SECOND" Tickora)
[ "$(xdotool search --onlyvisible --pid "$SECOND" | wc -l)" = 1 ] ||
    fail "the second start opened more than its message: $(window_titles)"
read -r width height < <(window_size "$MSG")
[ "$height" -lt 200 ] || fail "the second start's window is ${width}x$height, not a message box"
TEXT="您已经打开了Tickora,请不要重复打开"
WANT="L\"$(wine_debug_text "$TEXT")\""
wait_until 50 grep -qF "$WANT" "$TEST_HOME/tickora.out" ||
    fail "no window with the text $TEXT ($WANT) in the second copy's trace"

# Answered with Enter, the second copy ends; the first is untouched.
focus_window "$MSG"
xdotool key Return
wait_until 300 exited || fail "the second start did not end"
kill -0 "$FIRST" 2>/dev/null || fail "the first copy ended"
xwininfo -id "$FIRST_WIN" | grep -q IsViewable || fail "the first copy's window is gone"
[ "$(xdotool getwindowname "$FIRST_WIN")" = Tickora ] || fail "the first copy's window is no longer 'Tickora'"
echo "ok"
