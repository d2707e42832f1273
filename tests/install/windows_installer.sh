# The Windows installer under Wine, in a private prefix: a silent install puts the program, the
# Start-menu shortcut and the Uninstall entry in place for this user only, the program starts from
# the shortcut with the user's settings in Documents\Velmora, /AUTOSTART writes the options
# dialog's Run value, and the silent uninstall named in the Uninstall entry removes all of that
# (a Run value the options dialog wrote too) but keeps the user's Tickora.ini.
#   windows_installer.sh SETUP_EXE LINUX_BUILD_DIR VERSION
source "$(dirname "$0")/windows_install_lib.sh" "$1" "$2"
VERSION="$3"
EXE="$(dirname "$PACKAGE")/tickora.exe"
[ -f "$PACKAGE" ] || fail "no installer $PACKAGE: scripts/package-windows.sh builds it"

INSTDIR="$PROFILE/AppData/Local/Programs/Tickora"
SHORTCUT="$PROFILE/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tickora.lnk"
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tickora'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
WIN_INSTDIR=$(winepath -w "$INSTDIR" 2>/dev/null)
WIN_EXE="$WIN_INSTDIR\\tickora.exe"
WIN_SHORTCUT=$(winepath -w "$SHORTCUT" 2>/dev/null)
USER_INI="$PROFILE/Documents/Velmora/Tickora.ini"
# Nothing of an earlier install in the copied prefix.
wine reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1 || true
wine reg delete "$RUN_KEY" /v Tickora /f >/dev/null 2>&1 || true
rm -rf "$INSTDIR" "$SHORTCUT"

# Settings the user had before installing, with a line of their own.
mkdir -p "$(dirname "$USER_INI")"
printf '[Mine]\r\nNote=kept\r\n' >"$USER_INI"

install() { # install [OPTION...]: runs the installer silently and checks what it put in place
    wine "$PACKAGE" /S "$@" >>"$TEST_HOME/wine.out" 2>&1 || fail "the installer failed ($*)"
    cmp -s "$INSTDIR/tickora.exe" "$EXE" ||
        fail "no installed tickora.exe, or another than $EXE (scripts/package-windows.sh packs it again)"
    [ -f "$INSTDIR/uninstall.exe" ] || fail "no uninstall.exe"
    [ -f "$SHORTCUT" ] || fail "no Start-menu shortcut"
    local expected name value
    expected=(
        "DisplayName=Tickora"
        "DisplayVersion=$VERSION"
        "Publisher=Velmora"
        "DisplayIcon=$WIN_EXE,0"
        "InstallLocation=$WIN_INSTDIR"
        "UninstallString=\"$WIN_INSTDIR\\uninstall.exe\""
        "QuietUninstallString=\"$WIN_INSTDIR\\uninstall.exe\" /S"
    )
    for pair in "${expected[@]}"; do
        name=${pair%%=*}
        value=$(reg_value "$UNINSTALL_KEY" "$name") || fail "no $name in the Uninstall entry"
        [ "$value" = "${pair#*=}" ] || fail "$name is '$value', not '${pair#*=}'"
    done
    # The size in KiB: the program and the uninstaller.
    value=$(reg_value "$UNINSTALL_KEY" EstimatedSize) || fail "no EstimatedSize"
    local size=$((value)) files=$(($(stat -c %s "$INSTDIR/tickora.exe") + $(stat -c %s "$INSTDIR/uninstall.exe")))
    [ "$size" -ge $((files / 1024)) ] && [ "$size" -le $((files / 1024 + 8)) ] ||
        fail "EstimatedSize $size KiB for $files bytes"
}

uninstall() { # runs the Uninstall entry's quiet command and checks that everything went
    local command program
    command=$(reg_value "$UNINSTALL_KEY" QuietUninstallString) || fail "no QuietUninstallString"
    [[ "$command" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "QuietUninstallString: $command"
    program=${BASH_REMATCH[1]}
    # The uninstaller hands over to a copy of itself in %TEMP% and returns: wait for the prefix.
    wine "$program" ${BASH_REMATCH[2]} >>"$TEST_HOME/wine.out" 2>&1 || fail "the uninstaller failed"
    timeout 120 wineserver -w || fail "the uninstaller did not end"
    [ ! -e "$INSTDIR" ] || fail "the program folder is left: $(ls -A "$INSTDIR")"
    [ ! -e "$SHORTCUT" ] || fail "the Start-menu shortcut is left"
    ! reg_values "$UNINSTALL_KEY" >/dev/null || fail "the Uninstall entry is left"
    ! reg_value "$RUN_KEY" Tickora >/dev/null || fail "the Run value is left"
    grep -qs '^Note=kept' "$USER_INI" || fail "the user's Tickora.ini is gone or changed"
}

# The default install: no Run value; the program starts from the shortcut and keeps its settings
# in Documents\Velmora (the default watch list written beside the user's own line), none beside it.
install
! reg_value "$RUN_KEY" Tickora >/dev/null || fail "a Run value without /AUTOSTART"
wine start "$WIN_SHORTCUT" >>"$TEST_HOME/wine.out" 2>&1 || fail "starting the shortcut failed"
wait_until 600 program_window "$WIN_EXE" || fail "no window of the installed program ($(cat "$TEST_HOME/wine.out"))"
wait_until 300 grep -q '^Code=' "$USER_INI" || fail "the program wrote no watch list to Documents\\Velmora\\Tickora.ini"
[ ! -e "$INSTDIR/Tickora.ini" ] || fail "a Tickora.ini beside the installed program"
end_program "$(program_window "$WIN_EXE")"
# "开机后自动运行" in the options dialog writes this value; uninstalling removes it.
wine reg add "$RUN_KEY" /v Tickora /d "\"$WIN_EXE\"" /f >>"$TEST_HOME/wine.out" 2>&1 || fail "reg add failed"
uninstall
grep -qs '^Code=' "$USER_INI" || fail "the program's settings went from the user's Tickora.ini"

# /AUTOSTART: the options dialog's value, the quoted path of the program.
install /AUTOSTART
value=$(reg_value "$RUN_KEY" Tickora) || fail "no Run value with /AUTOSTART"
[ "$value" = "\"$WIN_EXE\"" ] || fail "the Run value is $value"
uninstall
echo "ok"
