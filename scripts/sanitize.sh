#!/usr/bin/env bash
# Builds the test suite with clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs it with
# leak checking; non-zero on any failure, memory error, undefined behaviour or leak.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
STORYLOOM_PACKAGES+=("${STORYLOOM_CLANG_PACKAGES[@]}")
storyloom_install_packages

build_dir=$STORYLOOM_ROOT/build/sanitize
# Qt 6.4's QList comparison hands memcmp a null pointer when two lists are empty and only one ever held
# memory; that check is left out, since it fires inside Qt's headers on every such comparison.
sanitizers="-fsanitize=address,undefined -fno-sanitize=nonnull-attribute -fno-sanitize-recover=undefined"
sanitizers+=" -fno-omit-frame-pointer"
# Line tables are all a sanitizer's report needs; full debug information would double the build's size.
cmake -S "$STORYLOOM_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++-14 -DSTORYLOOM_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build_dir" --parallel "${STORYLOOM_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$STORYLOOM_ROOT/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build_dir"
ctest --output-on-failure --parallel "${STORYLOOM_JOBS:-$(nproc)}"
