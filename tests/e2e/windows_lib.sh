# Shared helpers of the end-to-end tests of tickora.exe under Wine (tests/e2e/windows_*.sh), sourced
# first with the test's arguments:
#   windows_X.sh TICKORA_EXE LINUX_BUILD_DIR
# Each test runs in a private Wine prefix, a copy of the shared one of scripts/wine-prefix.sh with a
# wineserver of its own (so that no other Wine program holds the single-instance lock or the
# hotkey), inside the private HOME of e2e_lib.sh; the program gets private settings from a
# Tickora.ini beside a copy of it (a settings file beside the executable is the one the program
# uses). The simulator is the Linux build's (start_sim).
#
# A step that Wine cannot show is skipped with a line "skip: REASON"; a test that cannot run at all
# under this Wine ends with win_skip (exit code WIN_SKIP_CODE, ctest's SKIP_RETURN_CODE of these
# tests in tests/windows_e2e.cmake).
WIN_SKIP_CODE=77
win_skip() {
    echo "SKIP: $*"
    exit "$WIN_SKIP_CODE"
}

command -v wine >/dev/null 2>&1 || win_skip "wine is not installed (scripts/install-deps.sh)"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-prefix.sh"
wine_prefix_setup || exit 1
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/openbox_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
wine_private_prefix "$TEST_HOME/prefix"

[ -f "$TICKORA_BIN" ] || fail "$TICKORA_BIN is not built"
APP="$TEST_HOME/app"
mkdir -p "$APP"
cp "$TICKORA_BIN" "$APP/tickora.exe"
INI="$APP/Tickora.ini"
: >"$INI"
TICKORA_BIN="$APP/tickora.exe"
WINE_PIDS=()

# The prefix's programs and server end before their display does.
windows_cleanup() {
    local p
    for p in "${WINE_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    wine_private_prefix_remove
    e2e_cleanup
}
trap windows_cleanup EXIT

# A private X server without a window manager (DISPLAY points at it from now on). Wine then maps
# every window exactly where the program puts it.
start_bare_display() {
    unset DISPLAY
    start_xvfb_if_needed || fail "could not start Xvfb"
    E2E_PIDS+=("$XVFB_PID")
}

# The visible windows of process PID whose title is exactly TITLE, one id a line; fails when none.
windows_titled() {
    local pid=$1 title=$2 w found=1
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$title" ]; then
            echo "$w"
            found=0
        fi
    done
    return "$found"
}
window_titled() {
    windows_titled "$@" | head -n1 | grep .
}

# Waits (at most LIMIT tenths of a second) for a visible window of the program titled TITLE and puts
# its id into FOUND; fails the test with MESSAGE when none comes.
wait_window() {
    local title=$1 limit=$2 message=$3
    wait_until "$limit" window_titled "$TICKORA_PID" "$title" || fail "$message: no window titled '$title' (windows: $(window_titles))"
    FOUND=$(window_titled "$TICKORA_PID" "$title")
}

# The titles of the program's visible windows, for failure messages.
window_titles() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TICKORA_PID" 2>/dev/null); do
        printf "'%s' " "$(xdotool getwindowname "$w" 2>/dev/null)"
    done
}

# Starts a copy of tickora.exe under Wine (extra environment as NAME=VALUE arguments) and puts its
# pid into TICKORA_PID; its output goes to $TEST_HOME/tickora.out.
start_exe() {
    env "$@" wine "$TICKORA_BIN" >>"$TEST_HOME/tickora.out" 2>&1 &
    TICKORA_PID=$!
    E2E_PIDS+=("$TICKORA_PID")
    WINE_PIDS+=("$TICKORA_PID")
}

# Writes TEXT (printf %b escapes) as the settings file, starts the program and waits for its main
# window, whose id goes to WIN.
start_with_ini() {
    printf '%b' "$1" >"$INI"
    start_exe
    wait_until 600 window_titled "$TICKORA_PID" Tickora ||
        fail "no main window (another tickora.exe running in this Wine prefix?): $(tail -n 5 "$TEST_HOME/tickora.out")"
    WIN=$(window_titled "$TICKORA_PID" Tickora)
}

# The window's size as "WIDTH HEIGHT" and its place on the screen as "X Y".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}'
}
window_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
window_at() {
    [ "$(window_position "$1")" = "$2 $3" ]
}

# True when the first row of the list (below the caption and the header) has been drawn: the
# anti-aliased text of a row has many colours where only the background was before the first answer.
rows_drawn() {
    local shot="$TEST_HOME/rows.png" colours
    import -window "$WIN" "$shot" 2>/dev/null || return 1
    colours=$(convert "$shot" -crop 260x18+5+46 -format %k info:)
    [ "$colours" -gt 8 ]
}

# Waits until the quotes of the first answer are on the screen.
wait_rows() {
    wait_until 300 grep -q "GET /rn=" "$SIM_LOG" || fail "no quote request reached the simulator"
    wait_until 300 rows_drawn || fail "the list shows no rows"
}

# The items of the two pop-up menus, top to bottom: i an item, s a separator.
LIST_MENU_LAYOUT=isiisiisiiiisi
OPTIONS_MENU_LAYOUT=iiiiisi

# Runs item N (from 1, separators not counted) of a menu of the main window and waits until the
# command CHECK... holds (at most 15 s):
#   menu_command list|options N CHECK...
# the list menu opens with a right click on the first row (selected first), the options menu with a
# click on the "设置" link at the bottom left; the item is clicked. Under Wine a change of focus
# closes an open menu, and openbox hands the focus on a while after a window closed or opened: a
# menu that went before its item was clicked is opened again, at most three times in all, each new
# try said on the output.
menu_command() {
    local menu=$1 n=$2 attempt
    shift 2
    for attempt in 1 2 3; do
        if [ "$attempt" -gt 1 ]; then
            "$@" >/dev/null 2>&1 && return 0
            # The item did run if it opened a window: then that is the answer.
            [ "$(windows_titled_other | wc -l)" = 0 ] ||
                fail "$menu menu item $n: not $*, the windows are $(window_titles)"
            echo "the $menu menu went before item $n was chosen: once more"
            if menu_window >/dev/null; then
                xdotool key Escape
                wait_until 50 no_menu || true
            fi
        fi
        focus_window "$WIN"
        open_menu "$menu" || continue
        click_menu_item "$menu" "$n" || continue
        wait_until 150 "$@" && return 0
    done
    fail "$menu menu item $n: still not $* after three tries (windows: $(window_titles))"
}

# The titled visible windows of the program other than the main window, one id a line.
windows_titled_other() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TICKORA_PID" 2>/dev/null); do
        [ "$w" != "$WIN" ] && [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] && echo "$w"
    done
    return 0
}

open_menu() {
    local size
    if [ "$1" = list ]; then
        xdotool mousemove --window "$WIN" 60 50 click 1
        sleep 0.3
        xdotool mousemove --window "$WIN" 60 50 click 3
    else
        size=($(window_size "$WIN"))
        xdotool mousemove --window "$WIN" 20 $((size[1] - 20)) click 1
    fi
    wait_until 50 menu_window
}

# The pop-up menu of the program on the screen: Wine maps a menu as an untitled override-redirect
# window.
menu_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TICKORA_PID" 2>/dev/null); do
        if [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] &&
            xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes"; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

no_menu() {
    ! menu_window >/dev/null
}

# Clicks item N of the open menu. Wine draws a menu with a border of 3 pixels, separators of 9 and
# items of one height, which follows from the menu's height. (The mouse, not the keyboard: under
# Wine keys pressed while a menu opens can be lost.)
click_menu_item() {
    local layout n=$2 menu items=0 seps=0 c item_height y=3 k=0 size
    [ "$1" = list ] && layout=$LIST_MENU_LAYOUT || layout=$OPTIONS_MENU_LAYOUT
    menu=$(menu_window) || return 1
    for c in $(grep -o . <<<"$layout"); do
        [ "$c" = i ] && items=$((items + 1)) || seps=$((seps + 1))
    done
    size=($(window_size "$menu"))
    item_height=$(((size[1] - 6 - 9 * seps) / items))
    for c in $(grep -o . <<<"$layout"); do
        if [ "$c" = s ]; then
            y=$((y + 9))
            continue
        fi
        k=$((k + 1))
        if [ "$k" = "$n" ]; then
            xdotool mousemove --window "$menu" $((size[0] / 2)) $((y + item_height / 2))
            sleep 0.2
            xdotool click 1
            return 0
        fi
        y=$((y + item_height))
    done
    fail "the $1 menu has no item $n"
}

# Runs item N of a menu and waits for the window titled TITLE it opens, whose id goes to FOUND.
open_from_menu() {
    menu_command "$1" "$2" window_titled "$TICKORA_PID" "$3"
    FOUND=$(window_titled "$TICKORA_PID" "$3")
}

# Gives the window the keyboard (activated through the window manager when there is one) and waits
# until it has kept it for a moment: a window manager hands the focus on a while after a window
# closes, and under Wine a change of focus closes an open menu.
focus_window() {
    local win=$1 i held=0
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null || true
    for i in $(seq 1 100); do
        if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ]; then
            held=$((held + 1))
            [ "$held" -ge 3 ] && return 0
        else
            held=0
            [ $((i % 10)) = 0 ] && { xdotool windowactivate "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true; }
        fi
        sleep 0.1
    done
    xwininfo -id "$win" 2>/dev/null | grep -q IsViewable ||
        fail "window $win ('$(xdotool getwindowname "$win" 2>/dev/null)') is not on the screen"
    fail "window $win ('$(xdotool getwindowname "$win" 2>/dev/null)') did not keep the keyboard"
}

# Closes a dialog the way a user does with the keyboard (Alt+F4) and waits until it is gone.
close_dialog() {
    local win=$1 title
    title=$(xdotool getwindowname "$win")
    focus_window "$win"
    xdotool key --clearmodifiers alt+F4
    wait_until 100 bash -c "! xwininfo -id $win 2>/dev/null | grep -q IsViewable" || fail "'$title' did not close"
}

# The program has ended.
exited() {
    ! kill -0 "$TICKORA_PID" 2>/dev/null
}
