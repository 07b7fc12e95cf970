#!/bin/sh
# run_screenshot.sh GAME CHECK SCREENSHOTS SHOT SCREEN [WORLD]
# Takes the window's picture SHOT with the README's screenshot script and
# checks it as the screen SCREEN (menu, run of WORLD, result). Exit 77
# (skipped) only when the X server cannot be had.
game="$1"
check="$2"
screenshots="$3"
shot="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bash "$screenshots" --game "$game" --out "$work" "$shot"
rc=$?
[ $rc -eq 0 ] || exit $rc
"$check" "$work/$shot.png" "$5" "$6"
