#!/bin/sh
# run_death.sh GAME STEER WORLD ROW WHY
# Plays a world headless by a steering file that meets its end on a known
# row (world 1: off the track where it narrows, row 46; world 2: under the
# first hammer, row 201): the run dies there, the main result screen
# follows, and its play button sets up the same world again.
game="$1"
steer="$2"
world="$3"
expected="$4"
why="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --world "$world" --steer "$steer" --after-run btn_play --frames 4000 --data-dir "$work/data" \
  >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: ' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: exit $rc"; exit 1; }
row=$(sed -n 's/^rollingbeat: run died, row \([0-9]*\),.*/\1/p' "$work/log")
[ -n "$row" ] || { echo "FAIL: the run did not die"; exit 1; }
[ "$row" -eq "$expected" ] || { echo "FAIL: died on row $row, not $why"; exit 1; }
grep -q '^rollingbeat: result screen with.* btn_play' "$work/log" || { echo "FAIL: no play button on the result screen"; exit 1; }
grep -q "^rollingbeat: next run set up: world $world," "$work/log" || { echo "FAIL: the play button set up no run of world $world"; exit 1; }
