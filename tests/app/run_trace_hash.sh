#!/bin/sh
# run_trace_hash.sh GAME WORLD HASHES
# Plays a world headless by a steering file and compares the run's
# fingerprint (--trace-hash: every row the ball enters, its x and z to the
# bit, and the outcome) with the one pinned for the world in the file HASHES,
# whose line "WORLD STEERING HASH" names the steering file (beside HASHES)
# too. The game's floats are strict, so a debug, an optimised and a sanitizer
# build give the same fingerprint; a change that moves the ball anywhere, or
# changes the outcome, changes it.
game="$1"
world="$2"
hashes="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
line=$(awk -v world="$world" '$1 == world { print $2, $3 }' "$hashes")
steer="$(dirname "$hashes")/${line% *}"
expected="${line#* }"
if [ -z "$line" ] || [ ! -f "$steer" ]; then
  echo "FAIL: $hashes pins no steering file and fingerprint for world $world"
  exit 1
fi
"$game" --headless --world "$world" --steer "$steer" --trace-hash --frames 20000 --data-dir "$work/data" \
  >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: run ' "$work/log"
actual=$(sed -n 's/^rollingbeat: trace hash \([0-9a-f]*\)$/\1/p' "$work/log" | tail -n 1)
if [ "$rc" -ne 0 ] || [ -z "$actual" ]; then
  tail -n 20 "$work/log" "$work/err"
  echo "FAIL: world $world's steered run exited with $rc and gave no fingerprint"
  exit 1
fi
if [ "$actual" != "$expected" ]; then
  echo "FAIL: world $world played differently: its fingerprint is now $actual, $hashes pins $expected."
  echo "If the change to play is meant, pin the new value in $hashes (\"$world ${line% *} $actual\")"
  echo "in the same commit, and say in its message why play changed."
  exit 1
fi
echo "world $world played as pinned: fingerprint $actual"
