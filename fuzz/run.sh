#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for SECONDS (default 60)
# on its seed corpus (fuzz/corpus/<target>_seed_corpus.zip, unpacked into build-fuzz); new
# inputs that reach new code are added, and the corpus is then minimised (libFuzzer's merge) so
# that it keeps one input per piece of coverage. With --save, each target's minimised corpus is
# written back as its seed archive (fuzz/pack_corpus.py), to be committed.
#   fuzz/run.sh [--save] [SECONDS] [target ...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SAVE=0
if [ "${1:-}" = --save ]; then
    SAVE=1
    shift
fi
SECONDS_EACH="${1:-60}"
shift || true
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
    TARGETS=(fuzz_sina fuzz_netease fuzz_tencent fuzz_suggest fuzz_stock_records fuzz_settings fuzz_minute
        fuzz_watch_list_file)
fi
BUILD="$ROOT/build-fuzz"

# The library gets coverage instrumentation and the sanitizers; the targets add libFuzzer's main.
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTICKORA_BUILD_FUZZ=ON -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF \
    -DTICKORA_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$BUILD" -j2 --target "${TARGETS[@]}"

status=0
for target in "${TARGETS[@]}"; do
    archive="$ROOT/fuzz/corpus/${target}_seed_corpus.zip"
    corpus="$BUILD/fuzz/corpus/$target"
    rm -rf "$corpus"
    mkdir -p "$corpus" "$BUILD/fuzz/artifacts"
    if [ -f "$archive" ]; then
        (cd "$corpus" && cmake -E tar xf "$archive")
    fi
    seeds=$(ls "$corpus" | wc -l)
    log="$BUILD/fuzz/$target.log"
    echo "== $target for ${SECONDS_EACH}s from $seeds seeds (log: $log)"
    if ! "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$BUILD/fuzz/artifacts/$target-" "$corpus" >"$log" 2>&1; then
        echo "   FAILED: see $log"
        status=1
    fi
    grep -E "^stat::(number_of_executed_units|new_units_added|peak_rss_mb)" "$log" | sed 's/^/   /' || true
    merged="$BUILD/fuzz/$target.merged"
    rm -rf "$merged"
    mkdir -p "$merged"
    # The hand-written seeds (named, not hashed) stay; merged inputs add what they do not cover.
    find "$corpus" -maxdepth 1 -type f ! -regex '.*/[0-9a-f]\{40\}' -exec cp {} "$merged"/ \;
    if "$BUILD/fuzz/$target" -merge=1 -max_len=65536 "$merged" "$corpus" >"$log.merge" 2>&1; then
        echo "   corpus: $(ls "$merged" | wc -l) inputs after minimising"
        if [ "$SAVE" = 1 ]; then
            python3 "$ROOT/fuzz/pack_corpus.py" "$merged" "$archive" | sed 's/^/   /'
        fi
    fi
done
exit $status
