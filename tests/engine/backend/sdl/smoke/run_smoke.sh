#!/bin/sh
# Runs the window smoke scene under a virtual X server with Mesa's software
# renderer, drawing every frame, then drawing only its last. Exit 77
# (skipped) only when the X server cannot be had.
smoke="$1"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (scripts/setup installs the xvfb package)"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Sanitizer builds: the X, GL and bus libraries keep allocations to exit
# that the leak checker cannot trace through them; the unit tests check our
# own code for leaks, this run checks the picture (address checks stay on).
ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ASAN_OPTIONS
SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 800x600x24" "$smoke" "$work/shot.png" >"$work/log" 2>&1
rc=$?
cat "$work/log"
if grep -q "Xvfb failed to start" "$work/log"; then
  echo "SKIPPED: Xvfb could not start"
  exit 77
fi
[ $rc = 0 ] || exit $rc
# Drawing only the pictured frame, of a run that quits before the frame
# asked for: the picture of its last frame, the same to the byte.
SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 800x600x24" "$smoke" "$work/undrawn.png" --quit-undrawn >"$work/log" 2>&1
rc=$?
cat "$work/log"
[ $rc = 0 ] || exit $rc
cmp "$work/shot.png" "$work/undrawn.png" || { echo "FAIL: the frames drawn alone picture otherwise"; exit 1; }
