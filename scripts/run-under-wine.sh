#!/usr/bin/env bash
# Runs a program of the Windows build under Wine in the prefix of scripts/wine-prefix.sh (made when
# missing) and exits with its exit status:
#   scripts/run-under-wine.sh PROGRAM.exe [ARGUMENTS...]
# (ctest runs the Windows test programs with scripts/run-windows-test.sh, each in a prefix of its own.)
set -euo pipefail
source "$(dirname "$0")/wine-prefix.sh"
wine_prefix_setup
exec wine "$@"
