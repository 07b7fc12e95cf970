#!/bin/sh
# run_content.sh GAME WORLD FRAMES [STEER]
# Starts the game headless from a fresh data folder and lets it enter a
# world by itself: the loading, the main menu and the start of the world's
# run must find every resource they load (the engine logs each one it cannot
# find or read as "[Error] Resources: ..."), know every component type their
# templates name, and the run must get as far as its HUD. With a steering
# file that ends the run, the main result screen must show too, with its
# content found, and a second start on the same data (which opens the daily
# screens over the menu) must find its content as well.
game="$1"
world="$2"
frames="$3"
steer="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -n "$steer" ]; then
  "$game" --headless --world "$world" --steer "$steer" --frames "$frames" --data-dir "$work/data" >"$work/log" 2>"$work/err"
else
  "$game" --headless --world "$world" --frames "$frames" --data-dir "$work/data" >"$work/log" 2>"$work/err"
fi
rc=$?
grep '^rollingbeat: ' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: exit $rc"; exit 1; }
if grep '\[Error\] Resources: ' "$work/err"; then
  echo "FAIL: resources the game loads are missing or unreadable"
  exit 1
fi
if grep 'unknown component type' "$work/err"; then
  echo "FAIL: the game lacks component types its content names"
  exit 1
fi
grep -q '^rollingbeat: screen opened: MainViewModule' "$work/log" || { echo "FAIL: world $world's run did not start"; exit 1; }
[ -n "$steer" ] || exit 0
grep -q '^rollingbeat: screen opened: ResultNormalViewModule' "$work/log" || { echo "FAIL: no result screen"; exit 1; }
# The second start: the menu and what opens over it, for a few seconds.
printf 'road 1\nwait LoginViewModule\nsleep 3\nclose\n' >"$work/menu.road"
"$game" --headless --script "$work/menu.road" --data-dir "$work/data" >"$work/log2" 2>"$work/err2"
rc=$?
grep '^rollingbeat: ' "$work/log2"
[ $rc -eq 0 ] || { tail -20 "$work/err2"; echo "FAIL: the second start exited with $rc"; exit 1; }
if grep '\[Error\] Resources: \|unknown component type' "$work/err2"; then
  echo "FAIL: the second start misses content"
  exit 1
fi
exit 0
