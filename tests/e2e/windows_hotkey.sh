# tickora.exe under Wine and openbox: the show/hide hotkey is registered from the settings and
# hides the main window: Ctrl+Alt+Home by default, the stored combination when there is one (then
# Ctrl+Alt+Home is an ordinary key press).
# Under Wine a registered hotkey reaches the program only while one of its windows has the
# keyboard, so the hotkey cannot show the hidden window again there (on Windows it does): that step
# is tried and, when the window stays hidden, reported as skipped.
source "$(dirname "$0")/windows_lib.sh"
start_openbox_display
start_sim --seed 5

main_window_hidden() {
    ! xwininfo -id "$WIN" 2>/dev/null | grep -q IsViewable
}

# stored "Hide" shortcut (empty: none), the keys that hide
CASES=(
    "- ctrl+alt+Home"
    "6,72 ctrl+shift+h"
)
for entry in "${CASES[@]}"; do
    read -r stored keys <<<"$entry"
    shortcut=""
    [ "$stored" != - ] && shortcut="[Shortcut]\nHide=$stored\n"
    start_with_ini "[Stock]\nCode=sh600000\n${shortcut}[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\n"
    focus_window "$WIN"
    if [ "$stored" != - ]; then
        # Ctrl+Alt+Home is not the hotkey now. The options menu opened after it shows that the
        # press was handled (events come in order) and left the window on the screen.
        xdotool key --clearmodifiers ctrl+alt+Home
        menu_command options 1 window_titled "$TICKORA_PID" 设置
        main_window_hidden && fail "Ctrl+Alt+Home hid the window with Hide=$stored"
        close_dialog "$(window_titled "$TICKORA_PID" 设置)"
        focus_window "$WIN"
    fi
    xdotool key --clearmodifiers "$keys"
    wait_until 100 main_window_hidden || fail "Hide=$stored: $keys did not hide the main window"
    kill -0 "$TICKORA_PID" || fail "Hide=$stored: the program ended"
    echo "Hide=$stored: $keys hid the main window"
    if [ "$stored" = - ]; then
        # Pressed again (no window of the program has the keyboard now).
        xdotool key --clearmodifiers "$keys"
        if wait_until 30 bash -c "xwininfo -id $WIN | grep -q IsViewable"; then
            echo "Hide=$stored: $keys showed the main window again"
        else
            echo "skip: showing the hidden window with the hotkey (under Wine a hotkey reaches the" \
                "program only while one of its windows has the keyboard)"
        fi
    fi
    kill "$TICKORA_PID"
    wait_until 100 exited || fail "the program did not end"
done
echo "ok"
