#!/bin/sh
# run_bad_options.sh GAME
# Options the game cannot follow stop it before it starts: a clear message
# on the error output naming what is wrong, and exit 2. The worlds are the
# content's: one past the last shipped world, the largest number, modes the
# phone-side stand-in does not know, a picture without a window.
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fails=0
check() {
  expected="$1"
  shift
  "$game" "$@" --data-dir "$work/data" >"$work/out" 2>"$work/err"
  rc=$?
  if [ $rc -ne 2 ] || ! grep -q -- "$expected" "$work/err"; then
    echo "FAIL: $* exited $rc; its error output:"
    cat "$work/err"
    fails=1
  else
    echo "ok: $* -> $(head -1 "$work/err")"
  fi
}
last=$("$game" --headless --world 999 --data-dir "$work/data" 2>&1 |
  sed -n 's/.*its worlds: \(.*\))$/\1/p' | awk -F', ' '{print $NF}')
[ -n "$last" ] || { echo "FAIL: the list of the build's worlds is not named"; exit 1; }
check "has no world $((last + 1))" --headless --world $((last + 1)) --frames 1
check "has no world 2147483647" --headless --world 2147483647 --frames 1
check "--ads bogus: not a mode" --headless --ads bogus --frames 1
check "--pay bogus: not a mode" --headless --pay bogus --frames 1
check "needs a window" --headless --screenshot "$work/shot.png"
# Files named on the command line are regular files read up to 1 MiB: a
# device, or a pipe that nothing writes, is refused at once, never waited on.
mkfifo "$work/pipe"
check "the steering file /dev/zero: it is not a regular file" --headless --steer /dev/zero --frames 1
check "the road script /dev/zero: it is not a regular file" --headless --script /dev/zero --frames 1
check "the steering file $work/pipe: it is not a regular file" --headless --steer "$work/pipe" --frames 1
check "the road script $work/pipe: it is not a regular file" --headless --script "$work/pipe" --frames 1
head -c 1048577 /dev/zero >"$work/big.steer"
check "the steering file $work/big.steer is larger than 1 MiB" --headless --steer "$work/big.steer" --frames 1
DISPLAY= check "needs a window" --screenshot "$work/shot.png" --frames 1
# One parser and one range for both names of the window's size.
for size in 1280 10x10 8193x960 540X960 +540x+960 " 540x960" 540x960x2 0x0; do
  check "--window needs WIDTHxHEIGHT in pixels, each side from 64 to 8192" --headless --window "$size" --frames 1
  check "--window-size needs WIDTHxHEIGHT in pixels, each side from 64 to 8192" --headless --window-size "$size" --frames 1
done
check "--quarter-shots needs --steer" --headless --quarter-shots "$work/shot" --frames 1
check "--picture-only needs --screenshot and --step" --picture-only --step 0.02 --frames 1
check "--picture-only needs --screenshot and --step" --picture-only --screenshot "$work/shot.png" --frames 1
[ -e "$work/shot.png" ] && { echo "FAIL: a picture was written without a window"; fails=1; }
# A world the build has still starts.
"$game" --headless --world "$last" --frames 1 --data-dir "$work/data" >"$work/out" 2>&1 ||
  { echo "FAIL: --world $last was refused"; cat "$work/out"; fails=1; }
exit $fails
