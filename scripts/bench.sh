#!/usr/bin/env bash
# Builds in release mode in its own folder (build-bench/, or ZI_BENCH_BUILD),
# runs every benchmark, prints every GOAL line and ends with one line counting
# the goals met and missed. Exits 1 when a goal is missed (or a benchmark fails
# or prints no goal), 0 otherwise. Not part of CI: it takes minutes and wants a
# quiet machine. Each benchmark's full output is kept in <build>/bench-logs/.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/setup >/dev/null || exit 1

export CCACHE_BASEDIR=$PWD
export CCACHE_NOHASHDIR=1
build=${ZI_BENCH_BUILD:-build-bench}
jobs=${ZI_BENCH_JOBS:-4} # the machine is shared
mkdir -p "$build"
# GCC's -O3 warns falsely about some string code (-Wrestrict), so this build
# does not turn warnings into errors; the test build already does.
# Only what bench/ holds (and what it uses, the stand-in included) is built:
# Ninja's bench/all, so that a new benchmark is picked up without naming it.
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZI_BENCH=ON -DZI_WERROR=OFF \
  && cmake --build "$build" -j"$jobs" --target bench/all; } >"$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log"
  echo "bench: the release build failed (see $build/build.log)"
  exit 1
fi

logs=$build/bench-logs
mkdir -p "$logs"
ok=0
missed=0
broken=0
export QT_QPA_PLATFORM=offscreen
for exe in $(find "$build/bench" -type f -name 'bench_*' -perm -u+x | sort); do
  name=$(basename "$exe")
  log=$logs/$name.txt
  "$exe" >"$log" 2>&1
  status=$?
  goals=$(grep -E '^GOAL ' "$log")
  if [ -n "$goals" ]; then
    echo "$goals"
  fi
  # "GOAL <name>: <measured> <= <target> ok|MISSED", maybe followed by the spread.
  ok=$((ok + $(grep -cE '^GOAL [^ ]+: [^ ]+ <= [^ ]+ ok( |$)' <<<"$goals")))
  missed=$((missed + $(grep -cE '^GOAL [^ ]+: [^ ]+ <= [^ ]+ MISSED( |$)' <<<"$goals")))
  if [ "$status" -ne 0 ] || [ -z "$goals" ]; then
    echo "bench: $name ended with status $status and $(grep -c . <<<"$goals") goal lines (see $log)"
    broken=$((broken + 1))
  fi
done

echo "bench: $ok ok, $missed missed$([ "$broken" -gt 0 ] && echo ", $broken benchmarks broken")"
[ "$missed" -eq 0 ] && [ "$broken" -eq 0 ]
