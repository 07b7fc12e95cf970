#!/bin/sh
# run_soak.sh GAME STORE_CHECK RUNS SEED ALLOWED LEVEL_SERVER PACKAGE
# Plays RUNS headless runs back to back with the soak's seeded random
# steering, from a fresh data folder, with a local level server serving the
# build's level package (PACKAGE), from which world 3 downloads on its first
# run. The process must end by itself with
# a line for every run and the summary; its log may hold no error or
# exception that the list ALLOWED does not name (fixed texts, one a line,
# "#" lines are comments), and the store it leaves must open again clean,
# holding the values the soak printed as stored.
game="$1"
check="$2"
runs="$3"
seed="$4"
allowed="$5"
server="$6"
package="$7"
work="$(mktemp -d)"
. "$(dirname "$0")/level_server.sh"
serve_levels "$server" "$package" 900
"$game" --headless --soak "$runs" --seed "$seed" --level-server "$url" --data-dir "$work/data" \
  >"$work/out" 2>"$work/err"
rc=$?
grep '^rollingbeat: soak' "$work/out"
if [ $rc -ne 0 ]; then
  tail -20 "$work/err"
  echo "FAIL: the soak exited with $rc"
  exit 1
fi
played=$(grep -c '^rollingbeat: soak run [0-9]*: world [0-9]*, \(died\|finished\), row ' "$work/out")
[ "$played" -eq "$runs" ] || { echo "FAIL: $played of $runs runs played"; exit 1; }
grep -q "^rollingbeat: soak played $runs runs: " "$work/out" || { echo "FAIL: no summary"; exit 1; }

# The log's entries, continuation lines joined to theirs with " | ", from
# the file moved aside at its size limit and the one after it.
log="$work/data/logs/engine.log"
[ -f "$log" ] || { echo "FAIL: no log in the data folder"; exit 1; }
set -- "$log"
[ -f "$log.1" ] && set -- "$log.1" "$log"
awk '/^f[0-9]+ \[[A-Za-z]+\] / { if (entry != "") print entry; sub(/^f[0-9]+ /, ""); entry = $0; next }
     { entry = entry " | " $0 }
     END { if (entry != "") print entry }' "$@" | grep -E '^\[(Error|Exception)\]' >"$work/errors"
grep -v '^#' "$allowed" | grep -v '^[[:space:]]*$' >"$work/allowed"
if grep -v -F -f "$work/allowed" "$work/errors" >"$work/unexpected"; then
  sort "$work/unexpected" | uniq -c | sort -rn | head -30
  echo "FAIL: errors the game should not log"
  exit 1
fi
# Entries that the soak no longer meets (content that has arrived since) can go.
while IFS= read -r text; do
  grep -q -F -e "$text" "$work/errors" || echo "note: no longer logged: $text"
done <"$work/allowed"

stored=$(sed -n 's/^rollingbeat: soak stored //p' "$work/out")
[ -n "$stored" ] || { echo "FAIL: the soak printed no stored values"; exit 1; }
# shellcheck disable=SC2086
"$check" "$work/data" $stored || { echo "FAIL: the store did not reopen clean"; exit 1; }
