#!/usr/bin/env bash
# Installs what is missing, builds (the Debian package from a Release build, ASan+UBSan for
# everything, TSan for the threaded tests), starts Xvfb when there is no display and runs every
# test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=$(nproc)

./scripts/install-deps.sh

echo "== Layering check"
./scripts/check_layers.sh

# The Debian package from the Release build that run.sh uses too (build/): compiled once, after
# that only relinked or packed again when something changed.
echo "== Release build and Debian package"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$JOBS"
rm -f build/tickora_*.deb
(cd build && cpack -G DEB >/dev/null)
PACKAGE=$(ls "$ROOT"/build/tickora_*.deb)

echo "== TSan build (threaded tests)"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTICKORA_SANITIZE=thread -DTICKORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$JOBS" --target thread_tests

echo "== ASan+UBSan build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTICKORA_SANITIZE=address,undefined \
    -DTICKORA_TSAN_DIR="$ROOT/build-tsan" -DTICKORA_PACKAGE_FILE="$PACKAGE" >/dev/null
cmake --build build-asan -j"$JOBS"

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
