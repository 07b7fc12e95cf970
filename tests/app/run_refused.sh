#!/bin/sh
# A steering file with a column off the track is refused before the game
# starts: exit 2 and the line at fault named.
game="$1"
steer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --steer "$steer" --data-dir "$work/data" >"$work/log" 2>&1
rc=$?
cat "$work/log"
[ $rc -eq 2 ] || { echo "FAIL: exit $rc, not 2"; exit 1; }
grep -q "line 3: columns are 0 to 4" "$work/log" || { echo "FAIL: the faulty line is not named"; exit 1; }
