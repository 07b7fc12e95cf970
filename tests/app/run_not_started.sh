#!/bin/sh
# run_not_started.sh GAME STEER
# A steered run that never starts is a failure, exit 1 with the reason on
# the error output: the frames run out before the run is set up, or the
# data folder routes the first press elsewhere (after three runs that died
# early in world 1 the controls tutorial covers the next run's start). A
# soak on that folder closes the start-up pop-ups over the menu, gets past
# the tutorial and plays its runs.
game="$1"
steer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# never GOT_REASON OPTIONS...: a steered run that must end in exit 1 naming the reason.
never() {
  reason="$1"
  shift
  "$game" --headless --steer "$steer" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  grep '^rollingbeat: run ' "$work/out"
  cat "$work/err" | grep 'never started'
  [ $rc -eq 1 ] || fail "a run that never started exited $rc"
  grep -q "the run never started: $reason" "$work/err" || fail "the reason is not given: $(tail -3 "$work/err")"
}
never "the game side never set a run up" --frames 30 --data-dir "$work/fresh"
for run in 1 2 3; do
  "$game" --headless --steer "$steer" --frames 3000 --data-dir "$work/data" >"$work/out" 2>&1 ||
    fail "run $run exited $?: $(tail -3 "$work/out")"
  grep -q '^rollingbeat: run died, row 46,' "$work/out" || fail "run $run did not die on row 46: $(grep '^rollingbeat: run ' "$work/out")"
done
cp -R "$work/data" "$work/soak"
never "the run waited for a press that did not start it (the finger is over .* of TutorialViewModule)" \
  --frames 3000 --data-dir "$work/data"
"$game" --headless --soak 2 --seed 5 --data-dir "$work/soak" >"$work/out" 2>&1
rc=$?
grep '^rollingbeat: \(soak\|dismissed\|.*: tapped\)' "$work/out"
[ $rc -eq 0 ] || fail "the soak exited $rc"
grep -q '^rollingbeat: dismissed TutorialViewModule' "$work/out" || fail "the soak met no tutorial"
grep -q '^rollingbeat: soak played 2 runs' "$work/out" || fail "the soak did not play its runs"
