#!/bin/sh
# build_playtest_game.sh SOURCE: brings the optimised game of the playtest
# preset (SOURCE/build/playtest, which scripts/test builds) up to date, so
# that the playthroughs never play a game older than the sources. Where no
# playtest build exists, the playthroughs play the dev build's game and
# nothing is built here. The build runs on half the machine's cores (at
# most six), so that the tests running beside it keep theirs.
source="$1"
cd "$source" || exit 1
if [ ! -f build/playtest/build.ninja ]; then
  echo "no playtest build (scripts/test makes one): the playthroughs play the dev build's game"
  exit 0
fi
cores=$(nproc 2>/dev/null || echo 2)
jobs=$((cores / 2))
[ "$jobs" -ge 2 ] || jobs=2
[ "$jobs" -le 6 ] || jobs=6
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
start=$(date +%s)
if ! cmake --build --preset playtest -j "$jobs" >"$log" 2>&1; then
  grep -E -A5 'error|FAILED' "$log" | head -60
  echo "FAIL: the optimised game does not build"
  exit 1
fi
echo "the optimised game is up to date ($(($(date +%s) - start)) s)"
