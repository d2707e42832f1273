# Sourced by test.sh, run.sh and scripts/run-under-wine.sh: the Wine prefix the Windows build runs in.
#
#   wine_prefix_setup
#       exports the environment for running the Windows programs (WINEPREFIX, WINEDEBUG,
#       WINEDLLOVERRIDES, the zh_CN.UTF-8 locale: Chinese user locale, ANSI code page 936) and
#       creates the prefix ${XDG_CACHE_HOME:-~/.cache}/tickora/wine-<wine version> when it is
#       missing: wineboot -i, the Chinese UI fonts of scripts/wine-cjk-fonts.reg, and a user profile
#       of its own (Wine links Documents, Desktop and the like to the Unix home; here they are plain
#       folders inside the prefix, so that nothing run in it reads or writes the real home).
#       Safe to call from several processes at once. Needs no display.
#
# Run as a script, it sets the prefix up and prints its path.

wine_prefix_setup() {
    local here cache version user profile name
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    cache="${XDG_CACHE_HOME:-$HOME/.cache}/tickora"
    export WINEDEBUG="${WINEDEBUG:--all}"
    # No Mono or Gecko download prompts, no menu entries or file associations in the real home.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    version=$(wine --version 2>/dev/null | awk '{ print $1 }')
    if [ -z "$version" ]; then
        echo "wine_prefix_setup: wine is not installed (scripts/install-deps.sh)" >&2
        return 1
    fi
    export WINEPREFIX="$cache/${version//[^A-Za-z0-9._-]/_}"
    [ -f "$WINEPREFIX/.tickora-ready" ] && return 0

    mkdir -p "$cache"
    (
        flock 9
        [ -f "$WINEPREFIX/.tickora-ready" ] && exit 0
        rm -rf "$WINEPREFIX"
        echo "wine_prefix_setup: creating $WINEPREFIX" >&2
        wineboot -i >/dev/null 2>&1 || { echo "wine_prefix_setup: wineboot failed" >&2; exit 1; }
        wine regedit /S "$(winepath -w "$here/wine-cjk-fonts.reg" 2>/dev/null)" >/dev/null 2>&1 ||
            { echo "wine_prefix_setup: importing the font substitutes failed" >&2; exit 1; }
        wineserver -w
        user=$(id -un)
        profile="$WINEPREFIX/drive_c/users/$user"
        for name in Desktop Documents Downloads Music Pictures Videos Templates; do
            if [ -L "$profile/$name" ]; then
                rm "$profile/$name"
                mkdir -p "$profile/$name"
            fi
        done
        grep -q '"Noto Sans CJK SC"' "$WINEPREFIX/system.reg" ||
            { echo "wine_prefix_setup: the font substitutes are missing from the registry" >&2; exit 1; }
        touch "$WINEPREFIX/.tickora-ready"
    ) 9>"$cache/wine-prefix.lock"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    wine_prefix_setup
    echo "$WINEPREFIX"
fi
