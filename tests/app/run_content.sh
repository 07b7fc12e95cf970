#!/bin/sh
# run_content.sh GAME WORLD FRAMES
# Starts the game headless from a fresh data folder and lets it enter a
# world by itself: the loading, the main menu and the start of the world's
# run must find every resource they load (the engine logs each one it cannot
# find or read as "[Error] Resources: ..."), know every component type their
# templates name, and the run must get as far as its HUD.
game="$1"
world="$2"
frames="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --world "$world" --frames "$frames" --data-dir "$work/data" >"$work/log" 2>"$work/err"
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
