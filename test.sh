#!/usr/bin/env bash
# Installs what is missing, builds (the Debian package from a Release build, ASan+UBSan for
# everything, TSan for the threaded tests, the Windows test programs with MinGW-w64), starts Xvfb
# when there is no display and runs every test with ctest, the Windows ones under Wine.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=$(nproc)

# Each stage's time as it ends, to see where a run's minutes go.
START_TIME=$(date +%s)
STAGE_NAME=""
STAGE_START=$START_TIME
stage() { # stage [NAME]: ends the current stage, starts NAME
    local now
    now=$(date +%s)
    if [ -n "$STAGE_NAME" ]; then
        echo "== $STAGE_NAME: $((now - STAGE_START)) s"
    fi
    STAGE_NAME="${1:-}"
    STAGE_START=$now
    if [ -n "$STAGE_NAME" ]; then
        echo "== $STAGE_NAME"
    fi
}

stage "Dependencies"
./scripts/install-deps.sh

stage "Layering check"
./scripts/check_layers.sh

# The Debian package from the Release build that run.sh uses too (build/): compiled once, after
# that only relinked or packed again when something changed.
stage "Release build and Debian package"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF \
    -DTICKORA_WERROR=ON >/dev/null
cmake --build build -j"$JOBS"
rm -f build/tickora_*.deb
(cd build && cpack -G DEB >/dev/null)
PACKAGE=$(ls "$ROOT"/build/tickora_*.deb)

stage "TSan build (threaded tests)"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTICKORA_SANITIZE=thread -DTICKORA_BUILD_BENCH=OFF \
    -DTICKORA_WERROR=ON >/dev/null
cmake --build build-tsan -j"$JOBS" --target thread_tests

stage "ASan+UBSan build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTICKORA_SANITIZE=address,undefined \
    -DTICKORA_TSAN_DIR="$ROOT/build-tsan" -DTICKORA_PACKAGE_FILE="$PACKAGE" \
    -DTICKORA_WIN_DIR="$ROOT/build-win" -DTICKORA_WERROR=ON >/dev/null
cmake --build build-asan -j"$JOBS"

# The Windows build: static wxWidgets for MSW (built once into a cache, about half an hour on two
# cores), then tickora.exe and the test programs, which ctest runs under Wine (win.* tests).
stage "Windows libraries (cached after the first run)"
WIN_PREFIX=$(./scripts/build-windows-deps.sh | tail -n1)

stage "Windows build (MinGW-w64)"
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DTICKORA_WX_PREFIX="$WIN_PREFIX" -DTICKORA_BUILD_TESTS=ON -DTICKORA_WERROR=ON >/dev/null
cmake --build build-win -j"$JOBS" --target tickora unit_tests thread_tests gui_tests

# Tickora-<version>-setup.exe (NSIS) and Tickora-<version>-win64.zip beside tickora.exe, installed
# and unpacked under Wine by the win.installer and win.portable_zip tests.
stage "Windows installer and portable zip"
./scripts/package-windows.sh build-win

stage "Wine prefix"
./scripts/wine-prefix.sh >/dev/null
stage
echo "== Everything before the tests: $(($(date +%s) - START_TIME)) s; ctest reports its own time"

source scripts/xvfb.sh
start_xvfb_if_needed
trap stop_xvfb EXIT
export NO_AT_BRIDGE=1
# Full unwinding on malloc so that leak suppressions can see which library made an allocation.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

cd build-asan
ctest --output-on-failure -j"$JOBS" --timeout 600
