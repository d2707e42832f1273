#!/usr/bin/env bash
# Renders every window of Tickora headlessly, against the bundled market simulator, into
# docs/screenshots/NAME.png. Each picture comes from a fresh start of the Release build on a
# private Xvfb with a private home, opened the way a user opens it (menus, clicks, keys).
# A window that does not open (not built yet) is listed at the end and its old picture kept.
#   scripts/screenshots.sh [NAME...]    only the named pictures
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT="$ROOT/docs/screenshots"
BUILD="$ROOT/build"

# ---- the windows: one line each, "name  how-to-open  [steps before the picture]" ----
# A step is a key for xdotool (Down, ctrl+Tab), click:X,Y inside the window, or move:X,Y (the
# pointer only, for a cross-hair).
#   main               the main window with its rows
#   holdings           the main window with shares held, the money columns and the totals line
#   sparkline          the main window with the 走势 column
#   menu:list          the list's pop-up menu (right click on a row)
#   menu:options       the options menu (the "设置" link)
#   list:N             item N of the list menu, counted without separators, on a selected row
#   options:N          item N of the options menu
#   alarm              the pop-up of an alert that fires at the first refresh
#   link:adjust        the "调整设置" link shown after a failed refresh
#   status             the status-area icon's menu, as a panel draws it from what the icon
#                      exports (a stand-in status area on a private session bus)
WINDOWS=(
    "main               main"
    "holdings           holdings"
    "sparkline          sparkline"
    "list_menu          menu:list"
    "options_menu       menu:options"
    "detail             list:1"
    "detail_chart       list:1 click:95,14 move:150,190 move:200,200"
    "cost               list:2"
    "alert              list:3"
    "add_stock          list:4"
    "alarm_popup        alarm"
    "options_general    options:1"
    "options_datasource options:1 click:40,20 Down"
    "options_display    options:1 click:40,20 Down Down"
    "options_shortcuts  options:1 click:40,20 Down Down Down"
    "options_network    link:adjust"
    "about              options:5"
    "status_icon_menu   status"
)

# The watch list: indices, shares, a fund and the suspended share (an unchanged, black row).
WATCH_LIST="sh000001,sz399001,sh600000,sz000792,sh601318,sz000002,sh510050"
# A seed whose first prices rise for some rows and fall for others.
SEED=5

./scripts/install-deps.sh
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j2 --target tickora tickora-marketsim >/dev/null

# Always a private display, so that a desktop session is never photographed.
unset DISPLAY
source scripts/xvfb.sh
source scripts/demo_env.sh
start_xvfb_if_needed
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
WORK=$(mktemp -d /tmp/tickora-shots-XXXXXX)
PID=""
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null
    stop_marketsim || true
    [ -n "${HOST_PID:-}" ] && kill "$HOST_PID" 2>/dev/null
    [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2>/dev/null
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$OUT"

wait_for() { # tenths of a second, command...
    local limit=$1 i
    shift
    for i in $(seq 1 "$limit"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
visible_windows() { xdotool search --onlyvisible --pid "$PID" 2>/dev/null || true; }
geometry() { # window -> X Y W H
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Starts Tickora with a fresh home and the given extra INI lines; sets PID and MAIN.
start_tickora() {
    [ -n "$PID" ] && { kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null || true; }
    stop_marketsim
    local home="$WORK/home"
    rm -rf "$home"
    mkdir -p "$home/Documents/Velmora"
    printf '[Stock]\nCode=%s\n%s' "$WATCH_LIST" "$1" >"$home/Documents/Velmora/Tickora.ini"
    rm -f "$WORK/marketsim.log"
    start_marketsim "$BUILD" "$WORK/marketsim.log" --seed "$SEED" $2
    # A control request before the program starts (e.g. the minute lines' last minute).
    [ -n "${3:-}" ] && curl -s "http://127.0.0.1:$MARKETSIM_PORT$3" >/dev/null
    mkdir -p -m 700 "$WORK/run"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$WORK/run" "$BUILD/tickora" >>"$WORK/tickora.out" 2>&1 &
    PID=$!
    wait_for 100 bash -c "xdotool search --onlyvisible --pid $PID | grep -q ." || return 1
    MAIN=$(visible_windows | head -n1)
    wait_for 100 grep -q "GET /rn=" "$WORK/marketsim.log" || true
    sleep 1.5
}

click_in_main() { # x y [button]
    xdotool mousemove --window "$MAIN" "$1" "$2" click "${3:-1}"
}
# Row N (from 0) of the list: below a header of about 25 pixels, rows of about 22.
row_y() { echo $((25 + 22 * $1 + 11)); }

# A window of the program other than the main one: its id on stdout.
new_window() {
    local w
    for w in $(visible_windows); do
        [ "$w" = "$MAIN" ] && continue
        read -r _ _ width height < <(geometry "$w")
        if [ "$width" -gt 60 ] && [ "$height" -gt 40 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# The main window and what pops up beside it, from the screen.
shoot_main_area() {
    read -r x y w h < <(geometry "$MAIN")
    # The screen around them is black: cut it off.
    import -window root "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "$((w + 260))x$((h + 20))+$((x > 10 ? x - 10 : 0))+$((y > 10 ? y - 10 : 0))" \
        +repage -trim +repage "$1"
}

open_list_menu() {
    click_in_main 40 "$(row_y 2)"
    sleep 0.3
    click_in_main 40 "$(row_y 2)" 3
    sleep 0.7
}
open_options_menu() {
    read -r _ _ _ h < <(geometry "$MAIN")
    click_in_main 25 $((h - 15))
    sleep 0.7
}
choose_item() { # N: the Nth enabled item of the open menu
    local i
    for i in $(seq 1 "$1"); do
        xdotool key Down
        sleep 0.05
    done
    xdotool key Return
}

# A private session bus with a stand-in status area, for the status icon's menu.
HOST="$ROOT/tests/e2e/fake_status_host.py"
start_status_area() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -n "${BUS_PID:-}" ] && return 0
    local info
    info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$info")
    BUS_PID=$(sed -n 2p <<<"$info")
    /usr/bin/python3 "$HOST" serve "$WORK/items" &
    HOST_PID=$!
}
shoot_status_menu() {
    wait_for 100 test -s "$WORK/items" || { MISSING+=("status_icon_menu (no icon registered)"); return; }
    xdotool mousemove 60 40
    /usr/bin/python3 "$HOST" render "$WORK/items" 4 &
    local render=$! win="" w
    sleep 2
    for w in $(xdotool search --onlyvisible --pid "$render" 2>/dev/null); do win=$w; done
    if [ -z "$win" ]; then
        MISSING+=("status_icon_menu (the menu did not open)")
    else
        import -window "$win" "$1"
    fi
    wait "$render" || true
}

MISSING=()
shoot() { # name how [keys...]
    local name=$1 how=$2
    shift 2
    local file="$OUT/$name.png" extra_ini="" sim_args="" sim_control="" win=""
    case "$how" in
    alarm) extra_ini="Notification=sh600000:1,0.010,20000101000000;-\n" ;;
    link:adjust) sim_args="--fault=html" ;;
    status) start_status_area ;;
    holdings)
        extra_ini="Cost=sh600000,7.20;sz000002,8.50;sh601318,47;\nShares=sh600000,2000;sz000002,1000;sh601318,300;\n"
        extra_ini+="[Column]\nShowShares=True\nShowMarketValue=True\nShowTodayProfit=True\nShowProfit=True\n"
        extra_ini+="ShowProfitPerc=True\n[UI]\nWidth=720\n" ;;
    sparkline) extra_ini="[Column]\nShowSparkline=True\n[UI]\nWidth=360\n" ;;
    esac
    # Minute lines of a whole day, whatever the time of day here.
    case "$name" in
    sparkline | detail_chart) sim_control="/_control/minutetime?value=1500" ;;
    esac
    if ! start_tickora "$(printf "$extra_ini")" "$sim_args" "$sim_control"; then
        MISSING+=("$name (the program did not start)")
        return
    fi
    case "$how" in
    main | holdings)
        import -window "$MAIN" "$file"
        return ;;
    sparkline)
        sleep 2 # the minute lines come after the quotes
        import -window "$MAIN" "$file"
        return ;;
    menu:list)
        open_list_menu
        shoot_main_area "$file"
        return ;;
    menu:options)
        open_options_menu
        shoot_main_area "$file"
        return ;;
    list:*)
        open_list_menu
        choose_item "${how#list:}" ;;
    options:*)
        open_options_menu
        choose_item "${how#options:}" ;;
    link:adjust)
        read -r _ _ w h < <(geometry "$MAIN")
        click_in_main $((w - 30)) $((h - 15)) ;;
    alarm) ;;
    status)
        shoot_status_menu "$file"
        return ;;
    esac
    if ! win=$(wait_for 50 new_window && new_window); then
        MISSING+=("$name ($how opened no window)")
        return
    fi
    sleep 1
    # Without a window manager the keyboard follows the pointer: keep it on the window.
    local step
    for step in "$@"; do
        case "$step" in
        click:*)
            IFS=, read -r cx cy <<<"${step#click:}"
            xdotool mousemove --window "$win" "$cx" "$cy" click 1 ;;
        move:*)
            IFS=, read -r cx cy <<<"${step#move:}"
            xdotool mousemove --window "$win" "$cx" "$cy" ;;
        *) xdotool mousemove --window "$win" 1 1 key "$step" ;;
        esac
        sleep 0.4
    done
    import -window "$win" "$file"
}

for entry in "${WINDOWS[@]}"; do
    read -r -a fields <<<"$entry"
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "${fields[0]}"; then
        continue
    fi
    shoot "${fields[@]}"
    echo "screenshots: ${fields[0]}"
done

if [ "${#MISSING[@]}" -gt 0 ]; then
    echo "screenshots: not taken:"
    printf '  %s\n' "${MISSING[@]}"
fi
