#!/bin/sh
# run_pendulum_shake.sh GAME STEER
# World 73 steered past its three pendulums (rows 720, 726 and 738): each
# strike shakes the camera with the pendulum's force (0.5 eased to 0.29),
# while the ball is within a few rows of it, and no other row shakes with that
# force. The --trace lines say when the camera shakes and how hard.
game="$1"
steer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --world 73 --steer "$steer" --trace --frames 20000 --data-dir "$work/data" >"$work/log" 2>&1
rc=$?
grep '^rollingbeat: run ' "$work/log"
if [ "$rc" -ne 0 ] || ! grep -q '^rollingbeat: run finished' "$work/log"; then
  tail -n 20 "$work/log"
  echo "FAIL: world 73's steered run did not finish (exit $rc)"
  exit 1
fi
# The rows shaken by a pendulum's force, one a line.
sed -n 's/^rollingbeat: trace row \([0-9]*\),.*, the camera shaking at 0\.29$/\1/p' "$work/log" >"$work/struck"
for pendulum in 720 726 738; do
  if ! awk -v p="$pendulum" '$1 >= p - 8 && $1 <= p + 8 { found = 1 } END { exit !found }' "$work/struck"; then
    echo "FAIL: the pendulum of row $pendulum struck without shaking the camera (shaken rows: $(tr '\n' ' ' <"$work/struck"))"
    exit 1
  fi
done
stray=$(awk '$1 < 712 || $1 > 746' "$work/struck" | tr '\n' ' ')
if [ -n "$stray" ]; then
  echo "FAIL: rows away from the pendulums shook with their force: $stray"
  exit 1
fi
echo "world 73's pendulums shook the camera at their strikes (rows $(tr '\n' ' ' <"$work/struck"))"
