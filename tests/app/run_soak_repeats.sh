#!/bin/sh
# run_soak_repeats.sh GAME RUNS SEED LEVEL_SERVER PACKAGE
# Plays the same short soak twice side by side, each from a data folder of
# its own (world 3 downloading from a local level server): the same seed
# must play the same runs (worlds, outcomes, rows and seconds).
game="$1"
runs="$2"
seed="$3"
server="$4"
package="$5"
work="$(mktemp -d)"
. "$(dirname "$0")/level_server.sh"
serve_levels "$server" "$package" 300
soaks=""
for soak in 1 2; do
  ( "$game" --headless --soak "$runs" --seed "$seed" --level-server "$url" --data-dir "$work/data$soak" \
      >"$work/out$soak" 2>"$work/err$soak"
    echo $? >"$work/rc$soak" ) &
  soaks="$soaks $!"
done
# shellcheck disable=SC2086
wait $soaks
for soak in 1 2; do
  rc=$(cat "$work/rc$soak")
  [ "$rc" -eq 0 ] || { tail -n 20 "$work/out$soak"; tail -n 20 "$work/err$soak"; echo "FAIL: soak $soak exited with $rc"; exit 1; }
  grep '^rollingbeat: soak run ' "$work/out$soak" >"$work/runs$soak"
done
cat "$work/runs1"
[ "$(grep -c . "$work/runs1")" -eq "$runs" ] || { echo "FAIL: not every run was played"; exit 1; }
if ! cmp -s "$work/runs1" "$work/runs2"; then
  diff "$work/runs1" "$work/runs2"
  echo "FAIL: the same seed played other runs"
  exit 1
fi
