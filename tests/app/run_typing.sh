#!/bin/sh
# run_typing.sh GAME
# Plays tests/app/Typing.road headless from a fresh data folder: the name
# typed into the rename dialog is what its field holds and what the player
# keeps once confirmed, and the redeem screen's field holds the typed code.
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --script "$(dirname "$0")/Typing.road" --data-dir "$work/data" >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: ' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: the typing road exited with $rc"; exit 1; }
fails=0
for line in 'typed into Input: it holds "小明 Ann"' 'kept leaderboard name "小明 Ann"' \
  'typed into Input: it holds "RB2024GIFT"'; do
  grep -q -F "rollingbeat: $line" "$work/log" || { echo "FAIL: no line \"$line\""; fails=1; }
done
exit $fails
