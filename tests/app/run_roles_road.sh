#!/bin/sh
# run_roles_road.sh GAME ROAD
# Plays the role page's road script ROAD headless from a fresh data folder:
# it must play to its end (its run dying on the row it expects, later than
# the plain ball would), with the role chosen on the page in use before the
# run and after it.
game="$1"
road="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --script "$road" --data-dir "$work/data" >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: ' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: $road exited with $rc"; exit 1; }
grep -q '^rollingbeat: script done' "$work/log" || { echo "FAIL: $road was not played to its end"; exit 1; }
[ "$(grep -c '^rollingbeat: kept role in use 9$' "$work/log")" -eq 2 ] ||
  { echo "FAIL: the balloon chosen on the role page was not the role in use before and after the run"; exit 1; }
