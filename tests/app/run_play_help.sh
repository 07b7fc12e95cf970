#!/bin/sh
# run_play_help.sh GAME ROOT
# scripts/play answers --help and --version at once, as the game does, before
# any set-up or build: run from a copy of the project holding only what those
# answers read, so that a set-up or build step would fail.
game="$1"
root="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/app"
cp "$root/scripts/play" "$work/scripts/" && cp "$root/app/usage.txt" "$work/app/" && cp "$root/CMakeLists.txt" "$work/" ||
  exit 1
for option in --help -h --version; do
  "$game" "$option" >"$work/game.out" 2>&1 || { echo "FAIL: the game's $option failed"; exit 1; }
  bash "$work/scripts/play" "$option" >"$work/play.out" 2>&1 || {
    cat "$work/play.out"
    echo "FAIL: scripts/play $option tried more than answering"
    exit 1
  }
  cmp -s "$work/game.out" "$work/play.out" || {
    diff "$work/game.out" "$work/play.out"
    echo "FAIL: scripts/play $option differs from the game's"
    exit 1
  }
done
echo "scripts/play answers --help, -h and --version as the game does"
