#!/usr/bin/env bash
# scripts/fuzz.sh TARGET SECONDS: builds the libFuzzer harness fuzz/targets/TARGET.cpp with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, seeds its corpus with the program's own writers and
# fuzzes it for SECONDS; non-zero on any finding. scripts/fuzz.sh --list names the targets.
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
if [ $# -ne 2 ] || ! targets | grep -x -- "$1" >/dev/null; then
    echo "usage: $0 TARGET SECONDS (targets: $(targets | tr '\n' ' '))" >&2
    exit 2
fi
target=$1 seconds=$2

STORYLOOM_PACKAGES+=(clang-14 libclang-rt-14-dev)
storyloom_install_packages

build_dir=$STORYLOOM_ROOT/build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$STORYLOOM_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DSTORYLOOM_TESTS=OFF -DSTORYLOOM_BENCHMARKS=OFF -DSTORYLOOM_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" --parallel "${STORYLOOM_JOBS:-$(nproc)}" --target "fuzz_$target" fuzz_seeds

corpus=$build_dir/corpus/$target
seeds=$build_dir/seeds
rm -rf "$seeds"
"$build_dir/fuzz/fuzz_seeds" "$seeds"
mkdir -p "$corpus"
cp "$seeds/$target"/* "$corpus"/

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$STORYLOOM_ROOT/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build_dir"
"$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus"
