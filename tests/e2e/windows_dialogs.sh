# tickora.exe under Wine and openbox: the list menu (right click on a row) opens the cost, alert and
# add-stock dialogs, the options menu (the "设置" link) the options and About dialogs; each opens
# with its own title and closes with Alt+F4, and the main window stays.
source "$(dirname "$0")/windows_lib.sh"
start_openbox_display
start_sim --seed 5
start_with_ini "[Stock]\nCode=sh600000,sz000001\n[UI]\nFormX=100\nFormY=100\nWidth=280\nHeight=500\n"
# The cost and alert dialogs show the stock's quote: they need the first answer.
wait_rows

# menu, item (from 1, separators not counted), the dialog's title
DIALOGS=(
    "list    2 股票成本"
    "list    3 股票预警"
    "list    4 添加股票"
    "options 1 设置"
    "options 5 Tickora -- 关于"
)
for entry in "${DIALOGS[@]}"; do
    read -r menu item title <<<"$entry"
    open_from_menu "$menu" "$item" "$title"
    close_dialog "$FOUND"
    wait_until 50 window_titled "$TICKORA_PID" Tickora || fail "the main window went with '$title' ($(window_titles))"
    echo "$menu menu item $item: '$title'"
done
echo "ok"
