#!/bin/sh
# run_world_once.sh GAME STEER CHECK
# --world enters its world once, at start-up: after a fall on world 1 the
# result screen's menu button leads to the menu, and the game stays there
# (headless, and in a window under Xvfb when one can be had). In the window
# the menu it stays on shows the level list alone, over the home page
# (the window's last frame, checked by screenshot_check CHECK).
game="$1"
steer="$2"
check="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
play() {
  grep '^rollingbeat: ' "$work/log"
  grep -q '^rollingbeat: back at the menu' "$work/log" || { echo "FAIL ($1): the menu button did not lead to the menu"; exit 1; }
  grep -q '^rollingbeat: stayed on the menu' "$work/log" || { echo "FAIL ($1): the game left the menu by itself"; exit 1; }
}
"$game" --headless --world 1 --steer "$steer" --after-run sprite_menu --frames 4000 --data-dir "$work/headless" \
  >"$work/log" 2>&1
play headless
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED (window): xvfb-run is not installed"
  exit 0
fi
ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 800x600x24" "$game" --world 1 --steer "$steer" --after-run sprite_menu --step 0.0166667 \
  --frames 4000 --screenshot "$work/menu.png" --picture-only --data-dir "$work/window" >"$work/log" 2>&1
if grep -q "Xvfb failed to start" "$work/log"; then
  echo "SKIPPED (window): Xvfb could not start"
  exit 0
fi
play window
"$check" "$work/menu.png" list || { echo "FAIL (window): the menu shows more than the level list"; exit 1; }
