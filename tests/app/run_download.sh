#!/bin/sh
# run_download.sh GAME LEVEL_SERVER PACKAGE STEER MODE
# World 3 is not shipped: its card leads to the download screen, which
# fetches its files from the level repository's server.
#   served:  a local server serves the build's package (PACKAGE). From a
#            fresh data folder the download screen opens, the world's bundle
#            arrives (the same bytes as the server's) and world 3 is played
#            by STEER to its death on row 149; a second start with the same
#            folder enters world 3 without the download screen and without
#            fetching the bundle again; once the bundle on the device is
#            damaged, the next start deletes it and offers the repair.
#   own:     no server is named: the game reads the build's own package
#            (PACKAGE, by a file:// address), and from a fresh data folder
#            world 3 downloads from it (the package's bytes) and is played
#            by STEER to its death on row 149.
#   none:    no server (--level-server none): the download screen shows its retry
#            state, the log says why and gives the download's offline text,
#            nothing is left on the device (no bundle, no unfinished
#            download), and world 3 is not entered.
#   damaged: the server's bundle has other bytes: the download fails its
#            checksum, the retry state shows, nothing is put in place, and
#            the next start offers the download again.
#   refused: run_download.sh ... refused LEVEL_PACKAGE VERSION: a server
#            whose world 3 bundle is no bundle archive, described with its
#            own digest (written by LEVEL_PACKAGE for the build's VERSION):
#            the download passes, the bundle does not open when world 3 is
#            entered and is deleted as damaged; the next start, against the
#            honest server, offers the repair (the damaged-files state).
game="$1"
server="$2"
package="$3"
steer="$4"
mode="$5"
work="$(mktemp -d)"
bundle="Repositorys/ANDROID/Resources/Pack/Music/Music3.ab"
# The package's version folder: its version list's version, dots made underscores.
version_folder="$(sed -n 's/.*"version":"\([0-9.]*\)".*/\1/p' "$package/versionBase.maggic" | tr . _)"
address="/$version_folder/$bundle"  # in the package; the server has it under /ov
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/level_server.sh"

# play LOG [options...]: one headless start of world 3 with the data folder.
play() {
  log="$1"
  shift
  "$game" --headless --world 3 --data-dir "$work/data" "$@" >"$log" 2>"$log.err"
  rc=$?
  grep '^rollingbeat: ' "$log"
  [ $rc -eq 0 ] || { tail -20 "$log.err"; fail "exit $rc"; }
}

fetches() { grep -c "^GET /ov$address 200" "$work/requests"; }
leftovers() { find "$work/data" -name '*.download' | head -1; }

case "$mode" in
served)
  serve_levels "$server" "$package" 600
  play "$work/first" --level-server "$url" --steer "$steer" --frames 4000
  grep -q '^rollingbeat: screen opened: DownLoadViewModule' "$work/first" || fail "no download screen"
  grep -q '^rollingbeat: download screen: PAUSESLOAD' "$work/first" || fail "the download screen showed no progress"
  [ "$(fetches)" -eq 1 ] || fail "the bundle was not fetched once: $(fetches)"
  cmp -s "$package$address" "$work/data/$bundle" || fail "the bundle on the device is not the server's"
  grep -q '^rollingbeat: run died, row 149,' "$work/first" || fail "world 3 was not played to its slasher on row 149"
  [ -z "$(leftovers)" ] || fail "an unfinished download was left: $(leftovers)"
  play "$work/second" --level-server "$url" --frames 600
  grep -q '^rollingbeat: screen opened: DownLoadViewModule' "$work/second" && fail "the second start downloaded again"
  grep -q '^rollingbeat: screen opened: MainViewModule' "$work/second" || fail "the second start did not enter world 3"
  grep -q 'reached: .*state GameState' "$work/second" || fail "the second start is not in the game"
  [ "$(fetches)" -eq 1 ] || fail "the second start fetched the bundle again"
  # A bundle damaged on the device is deleted at the next start, and the
  # card leads to the download screen's damaged-files state.
  echo "not music" >"$work/data/$bundle"
  play "$work/third" --level-server "$url" --frames 600
  grep -q '^rollingbeat: download screen: FILEDAMAGE' "$work/third" || fail "a damaged bundle was not offered for repair"
  [ ! -e "$work/data/$bundle" ] || fail "the damaged bundle was kept"
  grep -q '^rollingbeat: screen opened: MainViewModule' "$work/third" && fail "world 3 was entered with a damaged bundle"
  ;;
own)
  play "$work/first" --steer "$steer" --frames 4000
  grep -q '^rollingbeat: screen opened: DownLoadViewModule' "$work/first" || fail "no download screen"
  cmp -s "$package$address" "$work/data/$bundle" || fail "the bundle on the device is not the package's"
  grep -q '^rollingbeat: run died, row 149,' "$work/first" || fail "world 3 was not played to its slasher on row 149"
  [ -z "$(leftovers)" ] || fail "an unfinished download was left: $(leftovers)"
  ;;
none)
  # The developer node opens the game's own log: the download's offline text.
  play "$work/log" --frames 600 --developer-node --level-server none
  grep -q '^rollingbeat: screen opened: DownLoadViewModule' "$work/log" || fail "no download screen"
  grep -q '^rollingbeat: download screen: RETRY' "$work/log" || fail "the download screen did not offer a retry"
  grep -q 'no resource server is configured' "$work/log.err" || fail "the log does not say that no server is configured"
  grep -q '下载关卡文件 -> 断网无法更新，请联网！！！继续游戏' "$work/log.err" || fail "the log does not give the offline text"
  grep -q '^rollingbeat: screen opened: MainViewModule' "$work/log" && fail "world 3 was entered without its files"
  [ ! -e "$work/data/$bundle" ] || fail "a bundle was put in place"
  [ -z "$(leftovers)" ] || fail "an unfinished download was left: $(leftovers)"
  [ -s "$work/data/Repositorys/ANDROID/Repository.maggic" ] || fail "the repository's description is missing"
  ;;
damaged)
  # The same size, other bytes: only the digest tells.
  cp -R "$package" "$work/package"
  printf 'damaged' | dd of="$work/package$address" bs=1 seek=4096 conv=notrunc 2>/dev/null
  serve_levels "$server" "$work/package" 600
  # The runs leave room for the repository's checks before the download
  # starts.
  play "$work/first" --level-server "$url" --frames 2400
  grep -q '^rollingbeat: download screen: RETRY' "$work/first" || fail "a damaged bundle did not end in a retry"
  grep -q 'checksum' "$work/first.err" || fail "the log does not name the checksum"
  grep -q '^rollingbeat: screen opened: MainViewModule' "$work/first" && fail "world 3 was entered with a damaged bundle"
  [ ! -e "$work/data/$bundle" ] || fail "the damaged bundle was put in place"
  [ -z "$(leftovers)" ] || fail "an unfinished download was left: $(leftovers)"
  play "$work/second" --level-server "$url" --frames 1800
  grep -q '^rollingbeat: download screen: PAUSESLOAD' "$work/second" || fail "the next start did not offer the download again"
  ;;
refused)
  mkdir -p "$work/bundles"
  echo "not a bundle" >"$work/bundles/Music3.ab"
  "$6" "$7" "$work/refused" "$work/refused.mz" "$work/bundles" 3 >"$work/package.log" 2>&1 ||
    fail "the refused package was not written: $(cat "$work/package.log")"
  serve_levels "$server" "$work/refused" 600
  play "$work/first" --level-server "$url" --frames 4500
  grep -q '^rollingbeat: screen opened: DownLoadViewModule' "$work/first" || fail "no download screen"
  grep -q "Music3.ab does not open: deleted as damaged" "$work/first.err" ||
    fail "the bundle that does not open was not counted as damaged"
  [ ! -e "$work/data/$bundle" ] || fail "the bundle that does not open was kept"
  kill "$pid" && wait "$pid" 2>/dev/null
  pid=""
  rm -f "$work/port"
  serve_levels "$server" "$package" 600
  play "$work/second" --level-server "$url" --frames 1800
  grep -q '^rollingbeat: download screen: FILEDAMAGE' "$work/second" || fail "the next start did not offer the repair"
  grep -q '^rollingbeat: screen opened: MainViewModule' "$work/second" && fail "world 3 was entered without its bundle"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
echo "world 3 download ($mode): ok"
