#!/usr/bin/env bash
# Checks that Windows programs are self-contained: every DLL they import is one of Windows' own,
# none of MinGW's runtime (libstdc++, libgcc, libwinpthread) or any other library beside them.
#   scripts/check-windows-imports.sh PROGRAM.exe...
set -euo pipefail

# Windows system DLLs the static wxWidgets, the C runtime and Tickora's own calls use.
SYSTEM_DLLS=" advapi32.dll comctl32.dll comdlg32.dll crypt32.dll gdi32.dll imm32.dll kernel32.dll
    msvcrt.dll ole32.dll oleacc.dll oleaut32.dll rpcrt4.dll shell32.dll shlwapi.dll user32.dll
    uxtheme.dll version.dll winhttp.dll wininet.dll winmm.dll winspool.drv ws2_32.dll "
SYSTEM_DLLS=" $(echo $SYSTEM_DLLS) "

status=0
for program in "$@"; do
    if [ ! -f "$program" ]; then
        echo "$program: missing" >&2
        status=1
        continue
    fi
    dlls=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ { print tolower($3) }')
    if [ -z "$dlls" ]; then
        echo "$program: no import table found" >&2
        status=1
        continue
    fi
    for dll in $dlls; do
        if [[ "$SYSTEM_DLLS" != *" $dll "* ]]; then
            echo "$program: imports $dll, which is not a Windows system DLL" >&2
            status=1
        fi
    done
    echo "$program: $(echo $dlls | tr ' ' ',')"
done
exit $status
