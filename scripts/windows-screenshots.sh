#!/usr/bin/env bash
# Renders windows of the Windows build (build-win/tickora.exe) under Wine, headless, against the
# bundled market simulator, into docs/screenshots/windows-NAME.png. Each picture comes from a fresh
# start on a private Xvfb, in a Wine virtual desktop (Wine then draws every window's caption and
# frame itself, as Windows does), with a private Tickora.ini beside a copy of the program, opened the
# way a user opens it (menus, clicks).
#   scripts/windows-screenshots.sh [--no-build] [NAME...|all]
# Without names: the pictures kept in the repository (KEPT below); "all" renders every window of
# the list. --no-build takes build-win/tickora.exe and the simulator of build/ (or build-asan/) as
# they are. TICKORA_SHOTS_DIR=DIR writes the pictures there instead.
# A window that does not open is listed at the end and its old picture kept.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT="${TICKORA_SHOTS_DIR:-$ROOT/docs/screenshots}"

# ---- the windows: one line each, "name  how-to-open  [steps before the picture]" ----
# A step is click:X,Y inside the window (its caption included).
#   main               the main window with its rows
#   sparkline          the main window with the 走势 column
#   menu:list          the list's pop-up menu (right click on a row)
#   menu:options       the options menu (the "设置" link)
#   list:N             item N of the list menu, counted without separators, on a selected row
#   options:N          item N of the options menu
#   alarm              the pop-up of an alert that fires at the first refresh
WINDOWS=(
    "main          main"
    "sparkline     sparkline"
    "list-menu     menu:list"
    "detail        list:1"
    "options       options:1"
    "options-datasource options:1 click:40,58"
    "options-display    options:1 click:40,76"
    "options-shortcuts  options:1 click:40,94"
    "options-network    options:1 click:40,112"
    "options-menu  menu:options"
    "cost          list:2"
    "alert         list:3"
    "add-stock     list:4"
    "about         options:5"
    "alarm-popup   alarm"
)
KEPT=(main sparkline list-menu detail options)

# The watch list: indices, shares, a fund and the suspended share (an unchanged, black row).
WATCH_LIST="sh000001,sz399001,sh600000,sz000792,sh601318,sz000002,sh510050"
# A seed whose first prices rise for some rows and fall for others.
SEED=5
# Wine draws a pop-up menu with a border of 3 pixels, separators of 9 and items of one height; the
# items of the two menus, top to bottom (i an item, s a separator):
LIST_MENU_LAYOUT=isiisiisiiiisi
OPTIONS_MENU_LAYOUT=iiiiisi

BUILD=1
if [ "${1:-}" = --no-build ]; then
    BUILD=0
    shift
fi
NAMES=("$@")
[ ${#NAMES[@]} = 0 ] && NAMES=("${KEPT[@]}")

SIM_BUILD="$ROOT/build"
if [ "$BUILD" = 1 ]; then
    ./scripts/install-deps.sh
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF >/dev/null
    cmake --build build -j2 --target tickora-marketsim >/dev/null
    WX=$(./scripts/build-windows-deps.sh | tail -n1)
    cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DTICKORA_WX_PREFIX="$WX" >/dev/null
    cmake --build build-win -j2 --target tickora >/dev/null
elif [ ! -x "$SIM_BUILD/tools/marketsim/tickora-marketsim" ]; then
    SIM_BUILD="$ROOT/build-asan"
fi
[ -f build-win/tickora.exe ] || { echo "windows-screenshots: build-win/tickora.exe is not built" >&2; exit 1; }

source scripts/wine-prefix.sh
wine_prefix_setup
# Always a private display, so that a desktop session is never photographed.
unset DISPLAY
source scripts/xvfb.sh
source scripts/demo_env.sh
start_xvfb_if_needed
WORK=$(mktemp -d /tmp/tickora-winshots-XXXXXX)
# A private copy of the Wine prefix: no other Wine program holds the single-instance lock there.
wine_private_prefix "$WORK/prefix"
mkdir -p "$WORK/app"
cp build-win/tickora.exe "$WORK/app/tickora.exe"
PID=""     # tickora.exe
LAUNCH=""  # the wine command that started the virtual desktop with it
DESKTOP=0  # the virtual desktop's number (one per start)

wait_for() { # tenths of a second, command...
    local limit=$1 i
    shift
    for i in $(seq 1 "$limit"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
geometry() { # window -> X Y W H
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
visible_windows() { [ -n "$PID" ] && xdotool search --onlyvisible --pid "$PID" 2>/dev/null || true; }
named_window() { # title
    local w
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}

# Ends the running program; its virtual desktop goes with it.
stop_tickora() {
    if [ -n "$PID" ]; then
        kill "$PID" 2>/dev/null || true
        wait_for 100 bash -c "! kill -0 $PID" || true
    fi
    if [ -n "$LAUNCH" ]; then
        wait_for 100 bash -c "! kill -0 $LAUNCH" || kill "$LAUNCH" 2>/dev/null || true
        wait "$LAUNCH" 2>/dev/null || true
    fi
    PID=""
    LAUNCH=""
}
cleanup() {
    stop_tickora
    wine_private_prefix_remove
    stop_marketsim || true
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$OUT"

# True when the first row has been drawn: anti-aliased text where only background was.
rows_drawn() {
    import -window "$MAIN" "$WORK/rows.png" 2>/dev/null || return 1
    [ "$(convert "$WORK/rows.png" -crop 260x18+5+46 -format %k info:)" -gt 8 ]
}

# Starts Tickora in a new virtual desktop with the given extra INI lines (and main window width);
# sets PID and MAIN.
start_tickora() {
    stop_tickora
    stop_marketsim
    printf '[Stock]\nCode=%s\n%b[UI]\nFormX=100\nFormY=100\nWidth=%s\nHeight=500\nDetailFormX=400\nDetailFormY=100\n' \
        "$WATCH_LIST" "$1" "${2:-280}" >"$WORK/app/Tickora.ini"
    rm -f "$WORK/marketsim.log"
    start_marketsim "$SIM_BUILD" "$WORK/marketsim.log" --seed "$SEED"
    # Minute lines of a whole day, whatever the time of day here.
    curl -s "http://127.0.0.1:$MARKETSIM_PORT/_control/minutetime?value=1500" >/dev/null
    DESKTOP=$((DESKTOP + 1))
    wine explorer "/desktop=tickora-shots-$DESKTOP,1920x1080" "$WORK/app/tickora.exe" >>"$WORK/tickora.out" 2>&1 &
    LAUNCH=$!
    wait_for 300 named_window Tickora || return 1
    MAIN=$(named_window Tickora)
    PID=$(xdotool getwindowpid "$MAIN")
    wait_for 100 grep -q "GET /rn=" "$WORK/marketsim.log" || true
    wait_for 100 rows_drawn || true
    sleep 1
}

# Row N (from 0) of the list: below the caption and the header, rows of 20 pixels.
row_y() { echo $((54 + 20 * $1)); }

# The open pop-up menu (an untitled window of the program).
menu_window() {
    local w
    for w in $(visible_windows); do
        [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] && { echo "$w"; return 0; }
    done
    return 1
}
open_list_menu() {
    xdotool mousemove --window "$MAIN" 60 "$(row_y 2)" click 1
    sleep 0.3
    xdotool mousemove --window "$MAIN" 60 "$(row_y 2)" click 3
    wait_for 50 menu_window
    LAYOUT=$LIST_MENU_LAYOUT
}
open_options_menu() {
    read -r _ _ _ h < <(geometry "$MAIN")
    xdotool mousemove --window "$MAIN" 20 $((h - 20)) click 1
    wait_for 50 menu_window
    LAYOUT=$OPTIONS_MENU_LAYOUT
}
choose_item() { # N: item N of the open menu, separators not counted
    local menu c items=0 seps=0 item_height y=3 k=0 w h
    menu=$(menu_window) || return 1
    read -r _ _ w h < <(geometry "$menu")
    for c in $(grep -o . <<<"$LAYOUT"); do
        [ "$c" = i ] && items=$((items + 1)) || seps=$((seps + 1))
    done
    item_height=$(((h - 6 - 9 * seps) / items))
    for c in $(grep -o . <<<"$LAYOUT"); do
        if [ "$c" = s ]; then
            y=$((y + 9))
            continue
        fi
        k=$((k + 1))
        if [ "$k" = "$1" ]; then
            xdotool mousemove --window "$menu" $((w / 2)) $((y + item_height / 2))
            sleep 0.3
            xdotool click 1
            return 0
        fi
        y=$((y + item_height))
    done
    return 1
}

# A titled window of the program other than the main one: its id on stdout.
new_window() {
    local w
    for w in $(visible_windows); do
        [ "$w" = "$MAIN" ] && continue
        [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] && { echo "$w"; return 0; }
    done
    return 1
}

# The part of the screen that windows cover, from their geometries.
shoot_windows() { # file window...
    local file=$1 w x y ww hh x0=99999 y0=99999 x1=0 y1=0
    shift
    for w in "$@"; do
        read -r x y ww hh < <(geometry "$w")
        ((x < x0)) && x0=$x
        ((y < y0)) && y0=$y
        ((x + ww > x1)) && x1=$((x + ww))
        ((y + hh > y1)) && y1=$((y + hh))
    done
    import -window root "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$file"
}

MISSING=()
shoot() { # name how [steps...]
    local name=$1 how=$2 file="$OUT/windows-$1.png" extra="" win="" menu="" step cx cy
    shift 2
    local width=280
    [ "$how" = alarm ] && extra="Notification=sh600000:1,0.010,20000101000000;-\n"
    [ "$how" = sparkline ] && extra="[Column]\nShowSparkline=True\n" && width=380
    if ! start_tickora "$extra" "$width"; then
        MISSING+=("$name (the program did not start)")
        return
    fi
    case "$how" in
    main)
        shoot_windows "$file" "$MAIN"
        return ;;
    sparkline)
        sleep 3 # the minute lines come after the quotes
        shoot_windows "$file" "$MAIN"
        return ;;
    menu:*)
        if ! open_"${how#menu:}"_menu; then
            MISSING+=("$name (no menu)")
            return
        fi
        sleep 0.5
        menu=$(menu_window)
        shoot_windows "$file" "$MAIN" "$menu"
        return ;;
    list:* | options:*)
        if ! open_"${how%%:*}"_menu || ! choose_item "${how#*:}"; then
            MISSING+=("$name (no menu)")
            return
        fi ;;
    alarm) ;;
    esac
    if ! win=$(wait_for 100 new_window && new_window); then
        MISSING+=("$name ($how opened no window)")
        return
    fi
    sleep 1
    for step in "$@"; do
        IFS=, read -r cx cy <<<"${step#click:}"
        xdotool mousemove --window "$win" "$cx" "$cy" click 1
        sleep 0.5
    done
    shoot_windows "$file" "$win"
}

for entry in "${WINDOWS[@]}"; do
    read -r -a fields <<<"$entry"
    if [ "${NAMES[*]}" != all ] && ! printf '%s\n' "${NAMES[@]}" | grep -qx "${fields[0]}"; then
        continue
    fi
    shoot "${fields[@]}"
    echo "windows-screenshots: windows-${fields[0]}.png"
done

if [ "${#MISSING[@]}" -gt 0 ]; then
    echo "windows-screenshots: not taken:"
    printf '  %s\n' "${MISSING[@]}"
fi
