# tickora.exe under Wine and openbox: what the user does ends up in the settings file beside the
# program, numbers written the C way whatever the locale: a cost typed as 12.5 into the cost
# dialog, a price alert of 12.5 ticked and typed into the alert dialog, the window dragged to a new
# place and the program ended with "退出". Run under the Chinese locale of the Wine prefix and
# under a German one, whose decimal separator is a comma.
source "$(dirname "$0")/windows_lib.sh"
start_openbox_display
start_sim --seed 5

# Clicks the middle one of the dialog's centred bottom buttons ("设置成本", "确定").
click_middle_button() {
    local size
    size=($(window_size "$1"))
    xdotool mousemove --window "$1" $((size[0] / 2)) $((size[1] - 18)) click 1
}

for LOCALE in zh_CN.UTF-8 de_DE.UTF-8; do
    printf '[Stock]\nCode=sh600000\n[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\n' >"$INI"
    start_exe LANG="$LOCALE" LC_ALL="$LOCALE"
    wait_until 600 window_titled "$TICKORA_PID" Tickora || fail "$LOCALE: no main window"
    WIN=$(window_titled "$TICKORA_PID" Tickora)
    wait_rows

    # The cost dialog opens with the keyboard in its cost field.
    open_from_menu list 2 股票成本
    focus_window "$FOUND"
    xdotool type --delay 60 12.5
    click_middle_button "$FOUND"
    wait_until 100 grep -q "^Cost=" "$INI" || fail "$LOCALE: no cost stored"
    grep -qx "Cost=sh600000,12.5;" "$INI" || fail "$LOCALE: cost stored as '$(grep ^Cost= "$INI")'"

    # The alert dialog: Tab to the page's tab, Tab to "股价超过" and tick it; a click into its value
    # field, the first row of the centred rows of the page (to the right of the dialog's middle).
    open_from_menu list 3 股票预警
    ALERT=$FOUND
    focus_window "$ALERT"
    xdotool key Tab
    sleep 0.2
    xdotool key Tab
    sleep 0.2
    xdotool key space
    sleep 0.2
    read -r width _ < <(window_size "$ALERT")
    xdotool mousemove --window "$ALERT" $((width / 2 + 32)) 160 click 1
    sleep 0.2
    xdotool type --delay 60 12.5
    click_middle_button "$ALERT"
    wait_until 100 grep -q "^Notification=sh600000" "$INI" || fail "$LOCALE: no alert stored"
    grep -Eqx "Notification=sh600000:1,12\.500,[0-9]{14};-" "$INI" ||
        fail "$LOCALE: alert stored as '$(grep ^Notification= "$INI")'"

    # Drag the window by its bottom bar 200 pixels right and 100 down.
    read -r _ height < <(window_size "$WIN")
    xdotool mousemove --window "$WIN" 150 $((height - 15))
    sleep 0.2
    read -r px py < <(xdotool getmouselocation --shell | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')
    read -r wx wy < <(window_position "$WIN")
    xdotool mousedown 1
    # Each step waits until the window has followed the pointer; on a busy machine a move can
    # reach the program before the press has, and is then sent again (a pixel aside and back, as
    # the server drops a move to where the pointer already is).
    for i in 1 2 3 4 5; do
        tx=$((px + 40 * i)) ty=$((py + 20 * i)) followed=0
        for _ in $(seq 1 20); do
            xdotool mousemove $((tx - 1)) "$ty" mousemove "$tx" "$ty"
            if wait_until 5 window_at "$WIN" $((wx + 40 * i)) $((wy + 20 * i)); then
                followed=1
                break
            fi
        done
        [ "$followed" = 1 ] || fail "$LOCALE: step $i of the drag left the window at $(window_position "$WIN")"
    done
    xdotool mouseup 1
    wait_until 50 window_at "$WIN" 300 200 || fail "$LOCALE: the drag left the window at $(window_position "$WIN")"

    # "退出", the last item of the options menu: the window's place is written as it closes.
    menu_command options 6 exited
    for key in FormX=300 FormY=200 Width=280 Height=500 "Cost=sh600000,12.5;"; do
        grep -qx "$key" "$INI" || fail "$LOCALE: no $key in the settings file: $(tr '\n' ' ' <"$INI")"
    done
    echo "$LOCALE: $(grep -E '^(Cost|Notification|FormX|FormY)=' "$INI" | tr '\n' ' ')"
done
echo "ok"
