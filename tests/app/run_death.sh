#!/bin/sh
# Plays world 1 headless by a steering file that runs the ball off the track
# where it narrows: the run dies there (row 46), the main result screen
# follows, and its play button sets up world 1 again.
game="$1"
steer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --world 1 --steer "$steer" --after-run btn_play --frames 4000 --data-dir "$work/data" \
  >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: ' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: exit $rc"; exit 1; }
row=$(sed -n 's/^rollingbeat: run died, row \([0-9]*\),.*/\1/p' "$work/log")
[ -n "$row" ] || { echo "FAIL: the run did not die"; exit 1; }
[ "$row" -eq 46 ] || { echo "FAIL: died on row $row, not where the track narrows"; exit 1; }
grep -q '^rollingbeat: result screen with.* btn_play' "$work/log" || { echo "FAIL: no play button on the result screen"; exit 1; }
grep -q '^rollingbeat: next run set up: world 1,' "$work/log" || { echo "FAIL: the play button set up no run of world 1"; exit 1; }
