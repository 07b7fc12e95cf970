#!/bin/sh
# run_audio_peak.sh GAME STEER WORLD END CLIP...
# Plays world WORLD headless by its steering file with the sound mixed as a
# card would mix it: the run ends as END says (finished or died), the sum of
# the sounds stays below full scale before the mixer's limiter (the mix
# leaves the headroom), so no sample it puts out reaches it either, and each
# CLIP (a sound effect's name) was played at least once.
game="$1"
steer="$2"
world="$3"
end="$4"
shift 4
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$game" --headless --world "$world" --steer "$steer" --audio-peak --frames 9000 --data-dir "$work/data" \
  >"$work/log" 2>"$work/err"
rc=$?
grep '^rollingbeat: \(run\|audio\)' "$work/log"
[ $rc -eq 0 ] || { tail -20 "$work/err"; echo "FAIL: exit $rc"; exit 1; }
grep -q "^rollingbeat: run $end" "$work/log" || { echo "FAIL: the run was to end $end"; exit 1; }
peak=$(sed -n 's/^rollingbeat: audio peak \([0-9.]*\) .*/\1/p' "$work/log")
[ -n "$peak" ] || { echo "FAIL: no audio peak printed"; exit 1; }
awk -v p="$peak" 'BEGIN { exit !(p < 1.0) }' || { echo "FAIL: the mix reached full scale ($peak)"; exit 1; }
before=$(sed -n 's/^rollingbeat: audio peak .* before the limiter \([0-9.]*\) with \([0-9]*\) samples.*/\1 \2/p' "$work/log")
[ -n "$before" ] || { echo "FAIL: no peak before the limiter printed"; exit 1; }
set -- $before "$@"
[ "$2" -eq 0 ] || { echo "FAIL: the sum reached full scale before the limiter ($1, $2 samples)"; exit 1; }
inputPeak=$1
shift 2
awk -v p="$peak" 'BEGIN { exit !(p > 0.3) }' || { echo "FAIL: the run was nearly silent ($peak)"; exit 1; }
played=$(sed -n 's/^rollingbeat: audio played //p' "$work/log")
for clip in "$@"; do
  case ", $played," in
    *", $clip "[1-9]*) ;;
    *) echo "FAIL: the run never played $clip"; exit 1 ;;
  esac
done
echo "peak $peak, before the limiter $inputPeak: below full scale; played $*"
