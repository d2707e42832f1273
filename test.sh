#!/usr/bin/env bash
# Installs what is missing, builds (the Debian package from a Release build, ASan+UBSan for
# everything, TSan for the threaded tests, the Windows test programs with MinGW-w64), starts Xvfb
# when there is no display and runs every test with ctest, the Windows ones under Wine.
#
# The Linux tests mostly wait (for timers, X and child processes), so they run while the Windows
# libraries and programs compile at a lower priority; the Windows tests join them once those are
# built (one ctest run for all).
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=$(nproc)
# Tests run side by side, each GUI or end-to-end test on a display of its own (and under Wine in
# a prefix of its own); most of their time is waiting, so more of them than cores.
TEST_JOBS=${TICKORA_TEST_JOBS:-$((JOBS * 3))}
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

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

# Configures a build folder; one made by another generator is made again.
configure() { # configure DIR [CMAKE ARGUMENTS...]
    local dir=$1
    shift
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "^CMAKE_GENERATOR:INTERNAL=$CMAKE_GENERATOR\$" "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    cmake -S . -B "$dir" "$@" >/dev/null
}

# The compiler cache's hits and misses of this run, for the kind of run (cold or warm) it was.
ccache_counts() { # prints "HITS MISSES"
    if command -v ccache >/dev/null; then
        ccache --print-stats 2>/dev/null | awk '
            /^(direct_cache_hit|preprocessed_cache_hit)\t/ { h += $2 }
            /^cache_miss\t/ { m += $2 }
            END { print h + 0, m + 0 }'
    else
        echo "0 0"
    fi
}

stage "Dependencies"
./scripts/install-deps.sh
read -r HITS_BEFORE MISSES_BEFORE < <(ccache_counts)

stage "Layering and house rules"
./scripts/check_layers.sh
python3 scripts/check_rules.py

# The Windows libraries (static wxWidgets for MSW, built once into a cache) from now on, at a lower
# priority: their configure scripts and the Linux builds' single-threaded steps (configuring,
# linking, packing) leave a core idle often enough.
WIN_DEPS_LOG=$(mktemp "${TMPDIR:-/tmp}/tickora-windows-deps-XXXXXX.log")
WIN_DEPS_START=$(date +%s)
set -m
nice -n 10 ./scripts/build-windows-deps.sh >"$WIN_DEPS_LOG" 2>&1 &
WIN_DEPS_PID=$!
set +m
trap 'kill -- "-$WIN_DEPS_PID" 2>/dev/null || true' EXIT

# The Debian package from the Release build that run.sh uses too (build/): compiled once, after
# that only relinked or packed again when something changed.
stage "Release build and Debian package"
configure build -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF -DTICKORA_WERROR=ON
cmake --build build -j"$JOBS"
rm -f build/tickora_*.deb
(cd build && cpack -G DEB >/dev/null)
PACKAGE=$(ls "$ROOT"/build/tickora_*.deb)

# The sanitizer builds carry line tables only (-g1): what a sanitizer's report needs, in less
# compile and link time than full debug information.
stage "TSan build (threaded tests)"
configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DTICKORA_SANITIZE=thread -DTICKORA_BUILD_BENCH=OFF -DTICKORA_WERROR=ON
cmake --build build-tsan -j"$JOBS" --target thread_tests

stage "ASan+UBSan build"
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
    -DTICKORA_SANITIZE=address,undefined \
    -DTICKORA_TSAN_DIR="$ROOT/build-tsan" -DTICKORA_PACKAGE_FILE="$PACKAGE" \
    -DTICKORA_WIN_DIR="$ROOT/build-win" -DTICKORA_WERROR=ON
cmake --build build-asan -j"$JOBS"
stage

source scripts/xvfb.sh
start_xvfb_if_needed
TESTS_PID=""
cleanup() {
    kill -- "-$WIN_DEPS_PID" 2>/dev/null || true
    if [ -n "$TESTS_PID" ]; then
        kill -- "-$TESTS_PID" 2>/dev/null || kill "$TESTS_PID" 2>/dev/null || true
    fi
    stop_xvfb
}
trap cleanup EXIT
export NO_AT_BRIDGE=1
# Full unwinding on malloc so that leak suppressions can see which library made an allocation.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# All tests in one ctest run, started now: the Windows ones wait (win.build_ready) until the
# Windows stages below are done, while the Linux ones run beside them. Its output follows at the end.
TEST_LOG="$ROOT/build-asan/ctest.log"
export TICKORA_WIN_READY_FILE="$ROOT/build-asan/windows-build.status"
rm -f "$TICKORA_WIN_READY_FILE"
TESTS_START=$(date +%s)
echo "== Tests: started ($TEST_JOBS at a time), beside the Windows stages"
set -m
(cd build-asan && exec ctest --output-on-failure -j"$TEST_JOBS" --timeout 600) >"$TEST_LOG" 2>&1 &
TESTS_PID=$!
set +m

# The Windows build: the libraries started above, then tickora.exe and the test programs, which
# ctest runs under Wine (win.* tests). Compiled at a lower priority, so that the tests running
# beside it keep their pace.
stage "Wine prefix"
./scripts/wine-prefix.sh >/dev/null

stage "Windows libraries (cached after the first run; the rest of their build)"
if ! wait "$WIN_DEPS_PID"; then
    cat "$WIN_DEPS_LOG"
    echo "== The Windows libraries failed to build"
    exit 1
fi
WIN_PREFIX=$(tail -n1 "$WIN_DEPS_LOG")
# Its log was last written when it ended.
echo "== The Windows libraries took $(($(stat -c %Y "$WIN_DEPS_LOG") - WIN_DEPS_START)) s, beside the Linux builds"
rm -f "$WIN_DEPS_LOG"

stage "Windows build (MinGW-w64)"
configure build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DTICKORA_WX_PREFIX="$WIN_PREFIX" -DTICKORA_BUILD_TESTS=ON -DTICKORA_WERROR=ON
# gui_tests.exe first: its shards (win.gui_tests.*) run under Wine while the rest compiles.
nice -n 10 cmake --build build-win -j"$JOBS" --target gui_tests
echo gui >>"$TICKORA_WIN_READY_FILE"
nice -n 10 cmake --build build-win -j"$JOBS" --target tickora unit_tests thread_tests

# Tickora-<version>-setup.exe (NSIS) and Tickora-<version>-win64.zip beside tickora.exe, installed
# and unpacked under Wine by the win.installer and win.portable_zip tests.
stage "Windows installer and portable zip"
./scripts/package-windows.sh build-win
echo ready >>"$TICKORA_WIN_READY_FILE"

stage "Waiting for the tests"
TEST_STATUS=0
wait "$TESTS_PID" || TEST_STATUS=$?
TESTS_PID=""
stage
echo "== The tests took $(($(date +%s) - TESTS_START)) s from their start; their output:"
cat "$TEST_LOG"

read -r HITS_AFTER MISSES_AFTER < <(ccache_counts)
HITS=$((HITS_AFTER - HITS_BEFORE))
MISSES=$((MISSES_AFTER - MISSES_BEFORE))
TOTAL=$(($(date +%s) - START_TIME))
if [ $((HITS + MISSES)) -gt 0 ] && [ $((MISSES * 2)) -gt $((HITS + MISSES)) ]; then
    KIND="cold (ccache: $MISSES of $((HITS + MISSES)) compiles missed)"
else
    KIND="warm (ccache: $HITS of $((HITS + MISSES)) compiles hit)"
fi
echo "== Total: $TOTAL s, a $KIND run."
exit "$TEST_STATUS"
