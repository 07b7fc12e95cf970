#!/bin/sh
# check_leftovers.sh LEVEL_BUILD_BENCH HEADLESS_WORLD_BENCH
# Benchmarks run from anywhere and leave nothing behind: the level build
# from its own folder reads only what it writes itself, and the headless
# game (its run in the process and the count of its objects in a child)
# takes its data folders away again.
level="$1"
headless="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"

cd "$(dirname "$level")" || exit 1
TMPDIR="$work/tmp" "$level" --benchmark_filter=BM_BuildWorldSegments --benchmark_min_time=0.01 \
  >"$work/level.out" 2>&1
rc=$?
if [ $rc -ne 0 ] || grep -q 'ERROR\|Missing' "$work/level.out"; then
  tail -20 "$work/level.out"
  echo "FAIL: the level build benchmark, run from its folder, exited with $rc or met an error"
  exit 1
fi

TMPDIR="$work/tmp" "$headless" --benchmark_filter=BM_HeadlessWorldFrame >"$work/headless.out" 2>&1
rc=$?
if [ $rc -ne 0 ] || grep -q 'ERROR OCCURRED' "$work/headless.out"; then
  tail -20 "$work/headless.out"
  echo "FAIL: the headless world benchmark exited with $rc or met an error"
  exit 1
fi
left="$(ls -A "$work/tmp")"
if [ -n "$left" ]; then
  echo "$left"
  echo "FAIL: the benchmarks left these in the temporary folder"
  exit 1
fi
echo "the benchmarks left nothing behind"
