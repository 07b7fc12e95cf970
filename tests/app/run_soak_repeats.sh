#!/bin/sh
# run_soak_repeats.sh GAME RUNS SEED
# Plays the same short soak twice side by side, each from a data folder of
# its own: the same seed must play the same runs (worlds, outcomes, rows
# and seconds).
game="$1"
runs="$2"
seed="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for soak in 1 2; do
  ( "$game" --headless --soak "$runs" --seed "$seed" --data-dir "$work/data$soak" >"$work/out$soak" 2>"$work/err$soak"
    echo $? >"$work/rc$soak" ) &
done
wait
for soak in 1 2; do
  rc=$(cat "$work/rc$soak")
  [ "$rc" -eq 0 ] || { tail -20 "$work/out$soak" "$work/err$soak"; echo "FAIL: soak $soak exited with $rc"; exit 1; }
  grep '^rollingbeat: soak run ' "$work/out$soak" >"$work/runs$soak"
done
cat "$work/runs1"
[ "$(grep -c . "$work/runs1")" -eq "$runs" ] || { echo "FAIL: not every run was played"; exit 1; }
if ! cmp -s "$work/runs1" "$work/runs2"; then
  diff "$work/runs1" "$work/runs2"
  echo "FAIL: the same seed played other runs"
  exit 1
fi
