#!/bin/sh
# run_reach.sh GAME SERVER PACKAGE [result-welfare]
# Plays the roads to the screens a new player reaches with no online
# service, each headless from a fresh data folder: Reach.road with the level
# server SERVER serving the package folder PACKAGE (the shop's purchase, the
# level list and sets, the small-level tower, world 3's unlock offer and a
# tower run of world 3), then Welfare.road (the weekly competition, the
# start welfare) and, with its data folder, DailyReward.road, and
# Novice.road (the checkpoint's continue offers, the novice gift). With
# result-welfare: ResultWelfare.road alone, with no adverts to be had. Every
# road must be played to its end and keep what its screens gave.
game="$1"
server="$2"
package="$3"
roads="$(dirname "$0")"
work="$(mktemp -d)"
fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/level_server.sh"
serve_levels "$server" "$package" 600

# play ROAD DATA [options...]: the road played to its end; its lines in
# $work/ROAD.log.
play() {
  road="$1"
  data="$2"
  shift 2
  log="$work/$road.log"
  "$game" --headless --script "$roads/$road" --data-dir "$work/$data" "$@" >"$log" 2>"$log.err"
  rc=$?
  grep '^rollingbeat: ' "$log"
  [ $rc -eq 0 ] || { tail -20 "$log.err"; fail "$road exited with $rc"; }
  grep -q '^rollingbeat: script done' "$log" || fail "$road was not played to its end"
}

if [ "${4:-}" = result-welfare ]; then
  play ResultWelfare.road result --ads none
  grep -q '^rollingbeat: kept lives 5,' "$work/ResultWelfare.road.log" || fail "the result welfare gave no five lives"
  echo "road to the result welfare: ok"
  exit 0
fi

play Reach.road reach --level-server "$url"
grep -q '^rollingbeat: kept .*diamonds 60$' "$work/Reach.road.log" || fail "the diamond pack bought gave no 60 diamonds"
grep -q '^rollingbeat: run finished' "$work/Reach.road.log" || fail "the tower's small level was not finished"

play Welfare.road welfare
grep -q '^rollingbeat: kept .*shields 6,' "$work/Welfare.road.log" || fail "the start welfare's advert gave no shields"
play DailyReward.road welfare
play Novice.road novice
grep -q '^rollingbeat: screen opened: NoviceGiftViewModule' "$work/Novice.road.log" || fail "no novice gift"
grep -q '^rollingbeat: kept .*diamonds 0$' "$work/Novice.road.log" ||
  fail "the diamond shop's 60 diamonds did not buy world 1's unlimited continues"
echo "roads to the offline screens: ok"
