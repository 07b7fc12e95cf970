#!/bin/sh
# run_playthrough.sh GAME STEER WORLD FRAMES
# Plays a world headless by its steering file twice, side by side, each with
# a data folder of its own. Both runs must reach the world's end (a speed
# world's in its next mode once the first reached its goal; a tower world's
# first small level) with gems and, outside a small level, a crown taken on
# the way, play the same run (the trace of every row: the ball's x and time,
# the cells ahead; and the outcome line: row, score, gems, crowns and the
# run's seconds), and keep their saved settings in their own folder (a run
# that read another's saved games could meet the controls tutorial over the
# track). World 1 takes about 5,600 frames, world 2 about 6,700; the cap
# makes a run that never starts fail soon.
game="$1"
steer="$2"
world="$3"
frames="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  ( "$game" --headless --world "$world" --steer "$steer" --trace --frames "$frames" --data-dir "$work/data$run" >"$work/log$run" \
    2>"$work/err$run"
    echo $? >"$work/rc$run" ) &
done
wait
for run in 1 2; do
  grep '^rollingbeat: run ' "$work/log$run" >"$work/outcome$run"
  grep '^rollingbeat: \(run\|trace\) ' "$work/log$run" >"$work/trace$run"
  rc=$(cat "$work/rc$run")
  if [ "$rc" -ne 0 ]; then
    tail -20 "$work/log$run" "$work/err$run"
    echo "FAIL: run $run exited with $rc"
    exit 1
  fi
  if [ ! -f "$work/data$run/prefs.sqlite" ]; then
    echo "FAIL: run $run kept its saved settings outside its data folder"
    exit 1
  fi
done
cat "$work/outcome1"
if ! grep -q '^rollingbeat: run finished' "$work/outcome1"; then
  cat "$work/outcome2"
  echo "FAIL: the steering does not finish world $world"
  exit 1
fi
if grep -q ', gems 0,' "$work/outcome1"; then
  echo "FAIL: the run took no gem on its way"
  exit 1
fi
# A small level (the tower's worlds play their first) carries no crowns: the
# game drops those of its track.
if grep -q ', crowns 0,' "$work/outcome1" && ! grep -q ', small level [0-9]*$' "$work/outcome1"; then
  echo "FAIL: the run took no crown on its way"
  exit 1
fi
if ! cmp -s "$work/trace1" "$work/trace2"; then
  diff "$work/trace1" "$work/trace2" | head -10
  echo "FAIL: the second run played differently"
  exit 1
fi
