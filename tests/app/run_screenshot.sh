#!/bin/sh
# run_screenshot.sh GAME CHECK STEER WORLD
# Runs a world in a window under a virtual X server with Mesa's software
# renderer, played by its steering file, and checks the picture of a frame a
# few seconds in. Every frame advances the game by a fixed step, so the
# picture is the same however slowly the machine draws. Exit 77 (skipped)
# only when the X server cannot be had.
game="$1"
check="$2"
steer="$3"
world="$4"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (scripts/setup installs the xvfb package)"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ASAN_OPTIONS
SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 800x600x24" "$game" --world "$world" --steer "$steer" --screenshot "$work/shot.png" \
  --frames 420 --step 0.0166667 --data-dir "$work/data" >"$work/log" 2>&1
rc=$?
if grep -q "Xvfb failed to start" "$work/log"; then
  cat "$work/log"
  echo "SKIPPED: Xvfb could not start"
  exit 77
fi
if [ $rc -ne 0 ]; then
  tail -20 "$work/log"
  echo "FAIL: the window run exited with $rc"
  exit 1
fi
"$check" "$work/shot.png" "$world"
