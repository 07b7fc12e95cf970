#!/bin/sh
# run_economy_road.sh GAME ROAD[,ROAD...] [LINE MESSAGE]...
# Plays a road of the game's economy (a locked world opened one of its ways,
# diamonds spent, an offer met) headless from a fresh data folder, the worlds
# that are not shipped downloading from the build's own level package. Roads
# joined by commas are played one start each, in order, on the same data
# folder. Every road must be played to its end, and the output of them all
# must hold a line matching each LINE (a grep pattern, after
# "rollingbeat: "), and none matching a LINE written with a leading "!"; a
# LINE written with a leading "then " must match a line after the one the
# LINE before it matched (what happens later on the road, such as a world
# locked again once the clock moved on). MESSAGE says what is wrong when it
# does not. ROAD_GAME_OPTIONS, when set, are passed to every start (how the
# phone-side stand-in answers: --pay decline).
game="$1"
roads="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
: >"$work/log"
old_ifs="$IFS"
IFS=,
for road in $roads; do
  IFS="$old_ifs"
  # shellcheck disable=SC2086 # the options are words
  "$game" --headless --script "$road" --data-dir "$work/data" ${ROAD_GAME_OPTIONS:-} >"$work/start" 2>"$work/err"
  rc=$?
  cat "$work/start" >>"$work/log"
  grep '^rollingbeat: ' "$work/start" | grep -v '^rollingbeat: trace '
  [ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: $road exited with $rc"; exit 1; }
  grep -q '^rollingbeat: script done' "$work/start" || { echo "FAIL: $road was not played to its end"; exit 1; }
done
IFS="$old_ifs"
# The number of the first line from line $2 on matching pattern $1, counted
# from the top of the log; empty when none does.
first_match() {
  at=$(tail -n "+$2" "$work/log" | grep -n -m1 "^rollingbeat: $1" | cut -d: -f1)
  [ -z "$at" ] || echo $((at + $2 - 1))
}
matched=0
while [ $# -ge 2 ]; do
  case "$1" in
    '!'*) ! grep -q "^rollingbeat: ${1#!}" "$work/log" || { echo "FAIL: $2"; exit 1; } ;;
    'then '*) matched=$(first_match "${1#then }" $((matched + 1))) ;;
    *) matched=$(first_match "$1" 1) ;;
  esac
  case "$1" in '!'*) ;; *) [ -n "$matched" ] || { echo "FAIL: $2"; exit 1; } ;; esac
  shift 2
done
echo "$(basename "$roads"): ok"
