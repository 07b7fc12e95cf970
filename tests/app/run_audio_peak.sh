#!/bin/sh
# run_audio_peak.sh GAME STEER
# Plays world 1 headless by its steering file with the sound mixed as a card
# would mix it: the run finishes with its music, pickups and obstacles
# sounding, and no sample the mixer puts out reaches full scale.
game="$1"
steer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --world 1 --steer "$steer" --audio-peak --frames 9000 --data-dir "$work/data" \
  >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: \(run\|audio\)' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: exit $rc"; exit 1; }
grep -q '^rollingbeat: run finished' "$work/log" || { echo "FAIL: the run did not finish"; exit 1; }
peak=$(sed -n 's/^rollingbeat: audio peak \([0-9.]*\) .*/\1/p' "$work/log")
[ -n "$peak" ] || { echo "FAIL: no audio peak printed"; exit 1; }
awk -v p="$peak" 'BEGIN { exit !(p < 1.0) }' || { echo "FAIL: the mix reached full scale ($peak)"; exit 1; }
awk -v p="$peak" 'BEGIN { exit !(p > 0.3) }' || { echo "FAIL: the run was nearly silent ($peak)"; exit 1; }
echo "peak $peak: below full scale"
