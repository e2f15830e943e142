#!/usr/bin/env bash
# scripts/fuzz.sh TARGET SECONDS [JOBS]: builds the libFuzzer harness fuzz/targets/TARGET.cpp with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer, seeds its corpus with the program's own writers
# and fuzzes it for SECONDS (in JOBS parallel runs, 1 unless given); non-zero on any finding, a runaway
# allocation (over 2 GB) included. scripts/fuzz.sh --list names the targets.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

targets() {
    for source in "$STORYLOOM_ROOT"/fuzz/targets/*.cpp; do
        basename "$source" .cpp
    done
}

if [ "${1:-}" = "--list" ]; then
    targets
    exit 0
fi
if [ $# -lt 2 ] || [ $# -gt 3 ] || ! targets | grep -x -- "$1" >/dev/null; then
    echo "usage: $0 TARGET SECONDS [JOBS] (targets: $(targets | tr '\n' ' '))" >&2
    exit 2
fi
target=$1 seconds=$2 jobs=${3:-1}

STORYLOOM_PACKAGES+=("${STORYLOOM_CLANG_PACKAGES[@]}")
storyloom_install_packages

build_dir=$STORYLOOM_ROOT/build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables are all a finding's stack needs; every harness links the whole program, so full debug
# information would make the build several times larger.
cmake -S "$STORYLOOM_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++-14 -DSTORYLOOM_TESTS=OFF -DSTORYLOOM_BENCHMARKS=OFF -DSTORYLOOM_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The sample project, written by the program's own saving code, seeds the whole project's opening.
cmake --build "$build_dir" --parallel "${STORYLOOM_JOBS:-$(nproc)}" --target "fuzz_$target" fuzz_seeds \
    sample_project

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$STORYLOOM_ROOT/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

corpus=$build_dir/corpus/$target
seeds=$build_dir/seeds-$target
rm -rf "$seeds"
"$build_dir/fuzz/fuzz_seeds" "$seeds" "$build_dir/src/resources/Sample Project.slp"
mkdir -p "$corpus"
cp "$seeds/$target"/* "$corpus"/

# Parallel runs each log to a file of their own (fuzz-N.log in the build folder).
parallel=()
if [ "$jobs" -gt 1 ]; then
    parallel=(-jobs="$jobs" -workers="$jobs")
fi
cd "$build_dir"
"$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    "${parallel[@]}" "$corpus"
