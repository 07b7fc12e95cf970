#!/bin/sh
# run_road.sh GAME ROAD RESTART
# Plays the road script ROAD headless from a fresh data folder, then starts
# the game again with the same folder and plays RESTART. Both must play
# their script to its end; what the second start reports the player kept
# (each world's record, lives, items, settings) must be what the first one
# reported last: world 1 finished, world 2 played, music switched off; the
# second start ends by the back key on the home page.
game="$1"
road="$2"
restart="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  "$game" --headless --script "$1" --data-dir "$work/data" >"$work/log$2" 2>"$work/err$2"
  rc=$?
  grep '^rollingbeat: ' "$work/log$2"
  [ $rc -eq 0 ] || { tail -20 "$work/err$2"; echo "FAIL: $1 exited with $rc"; exit 1; }
  grep -q '^rollingbeat: script done' "$work/log$2" || { echo "FAIL: $1 was not played to its end"; exit 1; }
  # The last report of the start.
  awk '/^rollingbeat: kept /{ if (!inreport) n = 0; inreport = 1; lines[++n] = $0; next } { inreport = 0 }
       END { for (i = 1; i <= n; i++) print lines[i] }' "$work/log$2" >"$work/kept$2"
  [ -s "$work/kept$2" ] || { echo "FAIL: $1 reported nothing kept"; exit 1; }
}
run "$road" 1
run "$restart" 2
grep -q '^rollingbeat: kept world 1: progress 100,' "$work/kept1" || { echo "FAIL: world 1 is not finished"; exit 1; }
grep -q '^rollingbeat: kept world 2: progress [1-9]' "$work/kept1" || { echo "FAIL: world 2 was not played"; exit 1; }
grep -q '^rollingbeat: kept settings: music off,' "$work/kept1" || { echo "FAIL: the settings screen kept no change"; exit 1; }
# The back key on the home page asks the phone's side to leave the game (the
# stand-in's call lines go to the engine log).
grep -q 'Bridge Publisher.onGameExit()' "$work/data/logs/engine.log" ||
  { echo "FAIL: the back key did not leave the game"; exit 1; }
if ! cmp -s "$work/kept1" "$work/kept2"; then
  diff "$work/kept1" "$work/kept2"
  echo "FAIL: the second start kept other progress, items or settings"
  exit 1
fi
