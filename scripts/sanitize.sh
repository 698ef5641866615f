#!/bin/sh
# The checked run: the tree built with clang, AddressSanitizer (leak checks on)
# and UndefinedBehaviorSanitizer without recovery into build-sanitize/, the whole
# test suite run there, then every fuzz target for a bounded time over its corpus.
# Any report fails the run; a fuzz finding is kept in build-sanitize/fuzz/findings.
# Paths are absolute: the windows change the current folder as they read.
# FUZZ_SECONDS sets each fuzz target's time (20 when unset).
set -eu
cd "$(dirname "$0")/.."

BUILD="$PWD/build-sanitize"
FUZZ_SECONDS="${FUZZ_SECONDS:-20}"

need=""
for package in clang-14 libclang-rt-14-dev llvm-14; do
    dpkg -s "$package" >/dev/null 2>&1 || need="$need $package"
done
if [ -n "$need" ]; then
    apt-get -o DPkg::Lock::Timeout=120 update
    apt-get -o DPkg::Lock::Timeout=120 install -y --no-install-recommends $need
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON \
    "-DSANITIZERS=address;undefined" -DBUILD_FUZZERS=ON
cmake --build "$BUILD" -j "$(nproc)"

# Stacks name functions and lines. The stand-ins that the tests start are
# checked too; the fuzz runs go without them, since the windows would start one
# for every archive name an input holds, and the window's readers are the test.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-/usr/bin/llvm-symbolizer-14}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
PATH="$BUILD/tools:$PATH" ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"

findings="$BUILD/fuzz/findings"
mkdir -p "$findings"
failed=""
for fuzzer in "$BUILD"/fuzz/bin/*; do
    name=$(basename "$fuzzer")
    corpus="$BUILD/fuzz/corpus/$name"
    log="$findings/$name.log"
    options=$(cat "$BUILD/fuzz/options/$name" 2>/dev/null || true)
    # A target's own options (fuzz/CMakeLists.txt), each a word of its own.
    if "$fuzzer" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 $options \
        -artifact_prefix="$findings/$name-" "$corpus" >"$log" 2>&1; then
        echo "fuzz $name: no finding, $(ls "$corpus" | wc -l) inputs in its corpus"
    else
        echo "fuzz $name: FINDING (log $log)"
        tail -n 60 "$log"
        failed="$failed $name"
    fi
done
if [ -n "$failed" ]; then
    echo "fuzz findings in:$failed"
    exit 1
fi
