#!/bin/sh
# run_road_fails.sh GAME
# A road script whose screen never opens fails on its line, and the game
# exits with an error; a script that is not one is refused before the game
# starts.
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'road 1\nwait LoginViewModule\nwait ResultNormalViewModule 1\nreport\n' >"$work/never.road"
"$game" --headless --script "$work/never.road" --data-dir "$work/data" >"$work/log" 2>&1
rc=$?
grep '^rollingbeat: script' "$work/log"
[ $rc -eq 1 ] || { echo "FAIL: exit $rc, not 1"; exit 1; }
grep -q '^rollingbeat: script line 3: ResultNormalViewModule did not open within 1 seconds' "$work/log" ||
  { echo "FAIL: the failed wait is not named"; exit 1; }
grep -q '^rollingbeat: kept' "$work/log" && { echo "FAIL: steps after the failed one ran"; exit 1; }
printf 'road 1\nsteer Missing.steer\n' >"$work/missing.road"
"$game" --headless --script "$work/missing.road" --data-dir "$work/data" >"$work/log" 2>&1
rc=$?
cat "$work/log"
[ $rc -eq 2 ] || { echo "FAIL: exit $rc, not 2"; exit 1; }
grep -q 'line 2: cannot read the steering file' "$work/log" || { echo "FAIL: the missing file is not named"; exit 1; }
