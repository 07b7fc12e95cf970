#!/bin/sh
# build_playtest_game.sh SOURCE: configures and builds the optimised game of
# the playtest preset (SOURCE/build/playtest, which scripts/test builds
# first) and its content, so that the playthroughs never play a game older
# than the sources. Up to date with the compiler cache, it takes seconds;
# from nothing it is a whole optimised build of the game. It runs on half
# the machine's cores (at most six), so that the tests beside it keep theirs.
source="$1"
cd "$source" || exit 1
cores=$(nproc 2>/dev/null || echo 2)
jobs=$((cores / 2))
[ "$jobs" -ge 2 ] || jobs=2
[ "$jobs" -le 6 ] || jobs=6
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
start=$(date +%s)
if ! cmake --preset playtest >"$log" 2>&1; then
  cat "$log"
  echo "FAIL: the playtest preset does not configure"
  exit 1
fi
if ! cmake --build --preset playtest -j "$jobs" >"$log" 2>&1; then
  grep -E -A5 'error|FAILED' "$log" | head -60
  echo "FAIL: the optimised game does not build"
  exit 1
fi
echo "the optimised game is up to date ($(($(date +%s) - start)) s)"
