# Sourced by the launcher's test scripts that need world 3 from a local
# level server. serve_levels SERVER PACKAGE SECONDS starts the server on the
# package in the background and waits until it listens; then $url is its
# address for --level-server, and the work folder's cleanup (set up here,
# with the folder in $work) stops it.
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
serve_levels() {
  "$1" "$2" "$work/port" "$3" >"$work/requests" 2>&1 &
  pid=$!
  tries=0
  while [ ! -s "$work/port" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "FAIL: the level server did not start"; exit 1; }
    sleep 0.1
  done
  url="http://127.0.0.1:$(cat "$work/port")/ov/"
}
