#!/bin/sh
# run_soak_stuck.sh GAME LEVEL_SERVER PACKAGE
# A soak that cannot go on stops with exit 1 and a line naming the screen
# where it stuck: with adverts that never pay, world 3's colour-ball refill
# stays open however often it is tapped; with too few frames the soak ends
# before its runs are played.
game="$1"
server="$2"
package="$3"
work="$(mktemp -d)"
. "$(dirname "$0")/level_server.sh"
serve_levels "$server" "$package" 300
stuck() {
  rc=$1
  expected="$2"
  grep '^rollingbeat: soak' "$work/out"
  [ "$rc" -eq 1 ] || { tail -20 "$work/out"; echo "FAIL: the soak exited with $rc, not 1"; exit 1; }
  grep -q "^rollingbeat: soak stopped after [0-9]* runs: $expected" "$work/out" ||
    { echo "FAIL: the soak's stop does not name the screen ($expected)"; exit 1; }
}
"$game" --headless --soak 40 --seed 1 --ads none --level-server "$url" --data-dir "$work/ads" >"$work/out" 2>&1
stuck $? "AddColoursBallViewModule stays open"
"$game" --headless --soak 3 --frames 300 --data-dir "$work/frames" >"$work/out" 2>&1
stuck $? "the frames ran out on [A-Za-z]*ViewModule"
