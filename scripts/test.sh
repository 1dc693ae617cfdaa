#!/usr/bin/env bash
# Builds everything and runs every test, the GUI tests under two font sets (the
# fonts of scripts/setup, and those with the fonts of a common desktop that
# scripts/extra-fonts downloads into the build folder); then builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more
# (the setup's fonts only); last, builds the tests labelled `threads` with
# ThreadSanitizer and runs them under it.
# Exits non-zero on any failure. ZI_SKIP_SANITIZERS=1 skips the sanitizer passes;
# ZI_TEST_EXTRA_FONTS=DIR takes the second font set from DIR (scripts/extra-fonts
# fills one), ZI_TEST_EXTRA_FONTS=none runs the setup's fonts only.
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
extra_fonts=${ZI_TEST_EXTRA_FONTS:-$(realpath -m "$build")/extra-fonts}
if [ "$extra_fonts" = none ]; then
  extra_fonts=""
else
  scripts/extra-fonts "$extra_fonts"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZI_WERROR=ON \
  -DZI_TEST_EXTRA_FONTS="$extra_fonts"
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

# Races are the tool's to find, not chance's: the tests whose threads it can
# follow run once more under ThreadSanitizer, which fails a test at its first
# race (the stand-in they start included). These tests' threads meet through
# the standard library, which the tool follows. The distribution's Qt and the
# libraries below it are not built for the tool: their own reads and writes are
# invisible to it, and so are their locks, so the copies they make through the
# tool's interceptors (Qt's queue of posted events growing on two threads) would
# read as races. ignore_noninstrumented_modules drops only those copies; every
# access that our code makes is still checked, and no report is suppressed.
tsan=${ZI_TSAN_BUILD:-build-tsan}
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZI_TSAN=ON -DZI_BENCH=OFF -DZI_WERROR=OFF
cmake --build "$tsan" -j"$jobs" --target zi_thread_tests
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
# Each process writes its reports to a file of its own: a stand-in that a test
# starts reports there too, where no test would read its standard error, so
# any report file fails the pass.
reports=$PWD/$tsan/tsan-reports
rm -rf "$reports" && mkdir -p "$reports"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:log_path=$reports/report
status=0
(cd "$tsan" && ctest --output-on-failure -j"$jobs" --timeout 900 -L threads) || status=$?
if compgen -G "$reports/report.*" >/dev/null; then
  cat "$reports"/report.*
  status=1
fi
exit $status
