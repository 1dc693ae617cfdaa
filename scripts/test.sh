#!/usr/bin/env bash
# Builds everything and runs every test; then builds again with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs every test once more.
# Exits non-zero on any failure. ZI_SKIP_SANITIZERS=1 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup

jobs=$(nproc)
# Compiled objects are shared between checkouts: ccache keys them relative to
# the checkout, so a fresh clone reuses what an earlier build compiled.
export CCACHE_BASEDIR=$PWD
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
export CCACHE_NOHASHDIR=1
build=${ZI_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZI_WERROR=ON
cmake --build "$build" -j"$jobs"
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 900)

if [ "${ZI_SKIP_SANITIZERS:-0}" = 1 ]; then
  exit 0
fi

# GCC's -Warray-bounds is unreliable under the sanitizers' instrumentation, so
# this pass does not turn warnings into errors; the first pass already does.
asan=${ZI_ASAN_BUILD:-build-asan}
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZI_SANITIZE=ON -DZI_BENCH=OFF -DZI_WERROR=OFF
cmake --build "$asan" -j"$jobs"
# Chromium inside Qt WebEngine frees with a mismatched size, and fontconfig and
# WebEngine keep caches until exit: neither is ours (tests/support/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:new_delete_type_mismatch=0
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
(cd "$asan" && ctest --output-on-failure -j"$jobs" --timeout 900)
