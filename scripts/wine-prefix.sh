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
#   wine_private_prefix DIR
#       after wine_prefix_setup: makes DIR a copy of the shared prefix with a wineserver of its own
#       and exports WINEPREFIX=DIR. Whatever runs there (registry writes, hotkeys, the foreground
#       window, installs) stays there. Registry and user files are copied, the large folders of
#       system DLLs hard-linked (only ever read); about a third of a second.
#   wine_private_prefix_remove
#       ends that prefix's programs and server and removes the server's folder in /tmp (the
#       prefix itself goes with the folder it was made in).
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
    if [ -f "$WINEPREFIX/.tickora-ready" ]; then
        wine_prefix_marlett
        return 0
    fi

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
        wine_prefix_marlett
        touch "$WINEPREFIX/.tickora-ready"
    ) 9>"$cache/wine-prefix.lock"
}

# Debian's Wine does not look in its own font folder: Marlett (fonts-wine), which draws the
# caption buttons, goes into the prefix's Fonts folder, or the close box shows an "r".
wine_prefix_marlett() {
    local font=/usr/share/wine/fonts/marlett.ttf fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [ -f "$font" ] && [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ]; then
        cp "$font" "$fonts/.marlett.$$" && mv "$fonts/.marlett.$$" "$fonts/marlett.ttf"
    fi
}

wine_private_prefix() {
    local shared="$WINEPREFIX" entry
    export WINEPREFIX="$1"
    mkdir -p "$WINEPREFIX/drive_c/windows"
    # Debian's file `wineserver`, which names the server's folder in /tmp, is left out so that
    # this prefix gets a server of its own.
    cp -a "$shared"/{dosdevices,system.reg,user.reg,userdef.reg,.update-timestamp} "$WINEPREFIX/"
    for entry in "$shared"/drive_c/*; do
        [ "${entry##*/}" = windows ] || cp -a "$entry" "$WINEPREFIX/drive_c/"
    done
    for entry in "$shared"/drive_c/windows/*; do
        case "${entry##*/}" in
        system32 | syswow64 | winsxs) cp -al "$entry" "$WINEPREFIX/drive_c/windows/" ;;
        *) cp -a "$entry" "$WINEPREFIX/drive_c/windows/" ;;
        esac
    done
}

wine_private_prefix_remove() {
    local server
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    server=$(cat "$WINEPREFIX/wineserver" 2>/dev/null || true)
    if [[ "$server" =~ ^wine-[A-Za-z0-9]+$ ]]; then
        rm -rf "${TMPDIR:-/tmp}/$server"
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    wine_prefix_setup
    echo "$WINEPREFIX"
fi
