#!/bin/sh
# check_leftovers.sh LEVEL_BUILD_BENCH HEADLESS_WORLD_BENCH
# Benchmarks run from anywhere and leave nothing behind: the level build
# from its own folder reads only what it writes itself, and the headless
# game (its run in the process and the count of its objects in a child)
# takes its data folders away again; the headless one's JSON report is
# JSON alone.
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
# Whatever the filter, the report alone on the standard output: the game's
# own lines go to the standard error, and a run that names no frame
# benchmark makes no game at its end.
TMPDIR="$work/tmp" "$headless" --benchmark_filter=BM_RefEmptyFrame --benchmark_format=json \
  >"$work/report.json" 2>"$work/report.err"
rc=$?
if [ $rc -ne 0 ] || [ "$(head -c 1 "$work/report.json")" != "{" ] || [ "$(tail -n 1 "$work/report.json")" != "}" ] ||
   grep -q 'rollingbeat:' "$work/report.json"; then
  tail -5 "$work/report.json"
  echo "FAIL: the headless world benchmark's JSON report is not alone on its standard output (exit $rc)"
  exit 1
fi
left="$(ls -A "$work/tmp")"
if [ -n "$left" ]; then
  echo "$left"
  echo "FAIL: the benchmarks left these in the temporary folder"
  exit 1
fi
echo "the benchmarks left nothing behind"
