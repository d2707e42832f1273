# Shared by the tests of the Windows installer and portable zip: e2e_lib.sh's private HOME and
# helpers, and a private Wine prefix, a copy of the shared one (scripts/wine-prefix.sh) with its own
# wineserver, thrown away at the end. Whatever a test installs, registers or starts stays in it,
# and `wineserver -w` waits for everything started there (such as the uninstaller's copy of itself
# in %TEMP%).
#   source windows_install_lib.sh PACKAGE LINUX_BUILD_DIR
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-prefix.sh"
wine_prefix_setup
SHARED_PREFIX="$WINEPREFIX"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_lib.sh"
PACKAGE=$(realpath -m "$TICKORA_BIN")

wine_private_prefix "$TEST_HOME/prefix"
PROFILE="$WINEPREFIX/drive_c/users/$(id -un)"
[ -d "$PROFILE" ] || fail "no user profile $PROFILE in the Wine prefix"
# Settings the shared prefix may hold from earlier runs are not this test's.
rm -rf "$PROFILE/Documents/Velmora"

install_cleanup() {
    wine_private_prefix_remove
    e2e_cleanup
}
trap install_cleanup EXIT

# A registry key's values as `wine reg query` lists them, without carriage returns; fails when
# the key is missing.
reg_values() {
    local out
    out=$(wine reg query "$1" 2>/dev/null) || return 1
    tr -d '\r' <<<"$out"
}

# The data of one value (REG_SZ text, REG_DWORD as 0x…); fails when the value is missing.
reg_value() {
    local values
    values=$(reg_values "$1") || return 1
    awk -v name="$2" -F '    ' '$2 == name && $3 ~ /^REG_/ { print $4; found = 1 } END { exit !found }' <<<"$values"
}

# The visible window titled Tickora of a process running the Windows program WIN_PATH in this
# prefix (found by title: `wine start` runs the program in a process of its own).
program_window() {
    local win pid
    for win in $(xdotool search --onlyvisible --name '^Tickora$' 2>/dev/null); do
        pid=$(xdotool getwindowpid "$win" 2>/dev/null) || continue
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n1 | sed 's/ *$//')" = "$1" ]; then
            echo "$win"
            return 0
        fi
    done
    return 1
}

# Ends the process owning WINDOW and waits until it is gone.
end_program() {
    local pid
    pid=$(xdotool getwindowpid "$1") || fail "the window $1 has no process"
    kill "$pid"
    wait_until 150 test ! -e "/proc/$pid" || fail "the program did not end"
}
