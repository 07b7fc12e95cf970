#!/bin/sh
# run_steer_pause.sh GAME
# A steering file's "SECONDS pause" line pauses world 1's run by the back key
# then, and the run stays paused: the ball is still on the row it paused on
# when the frames run out. A misspelt step is refused with its line named.
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '0 2\n3 pause\n' >"$work/pause.steer"
"$game" --headless --world 1 --steer "$work/pause.steer" --frames 900 --data-dir "$work/data" >"$work/log" 2>&1
paused=$(sed -n 's/^rollingbeat: run paused on row \([0-9]*\)$/\1/p' "$work/log")
still=$(sed -n 's/^rollingbeat: run still rolling, row \([0-9]*\),.*/\1/p' "$work/log")
grep '^rollingbeat: run ' "$work/log"
[ -n "$paused" ] || { echo "FAIL: the pause step did not pause the run"; exit 1; }
[ "$paused" = "$still" ] || { echo "FAIL: paused on row $paused, but the ball went on to row $still"; exit 1; }
printf '0 2\n3 pauses\n' >"$work/misspelt.steer"
"$game" --headless --world 1 --steer "$work/misspelt.steer" --data-dir "$work/data2" >"$work/log2" 2>&1
rc=$?
[ $rc -eq 2 ] && grep -q "line 2: not a time and a column" "$work/log2" ||
  { cat "$work/log2"; echo "FAIL: a misspelt pause step was not refused (exit $rc)"; exit 1; }
echo "the run paused on row $paused and stayed there"
