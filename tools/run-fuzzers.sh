#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR/fuzz (a -DQUARLO_BUILD_FUZZERS=ON build) side by side for
# SECONDS each over its seed corpus tests/fuzz/corpus/<name>, and fails when any finds a crash, a
# leak, an input that takes more than 10 s, or an allocation over 2 GB. New inputs it finds go to
# BUILD_DIR/fuzz-work/<name>/new, a failing input to BUILD_DIR/fuzz-work/<name>/artifacts: once
# fixed, copy the latter into the corpus as a regression input.
#   tools/run-fuzzers.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
corpus=tests/fuzz/corpus

# Qt's image plugins and FFmpeg report every damaged input; those lines say nothing here.
export QT_LOGGING_RULES="qt.*=false"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

names=()
pids=()
for target in "$build"/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    work="$build/fuzz-work/$name"
    rm -rf "$work"
    mkdir -p "$work/new" "$work/artifacts"
    seeds="$corpus/$name"
    [ -d "$seeds" ] || { echo "no seed corpus $seeds for $target" >&2; exit 1; }
    "$target" "$work/new" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=2048 -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
        >"$work/log" 2>&1 &
    names+=("$name")
    pids+=($!)
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

failed=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    work="$build/fuzz-work/$name"
    status=0
    wait "${pids[$i]}" || status=$?
    # The folder FuzzFile.h writes each input to.
    rm -rf "/dev/shm/quarlo-fuzz-${pids[$i]}" "${TMPDIR:-/tmp}/quarlo-fuzz-${pids[$i]}"
    if [ "$status" -eq 0 ]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
        echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, clean"
    else
        failed=1
        echo "fuzz $name: FAILED; the input is in $work/artifacts:" >&2
        ls "$work/artifacts" >&2 || true
        grep -E -A30 "^==[0-9]+==|ERROR: libFuzzer|SUMMARY|runtime error" "$work/log" | head -60 >&2 || tail -40 "$work/log" >&2
    fi
done
exit $failed
