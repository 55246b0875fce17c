#!/usr/bin/env bash
# Runs a command on a real X server of its own, as a teacher's desktop has one:
# an Xvfb on a free display number (so that tests can run side by side) with
# openbox managing its windows, both stopped when the command ends. The
# machine's own display is never reached: DISPLAY names only this server.
# Without Xvfb or openbox the command is not run and the script exits 77
# (the suite's "skipped") with the reason.
# Usage: own_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
readonly skipped=77

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: no $tool here to run the windows on a real X server"
    exit $skipped
  fi
done

# openbox reads and writes its settings under the home folder: a home of its
# own keeps the user's untouched. The folder also holds the server's answers.
home=$(mktemp -d)
server=0
manager=0
stop() {
  set +e
  ((manager)) && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  ((server)) && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$home"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to 30 s until `test $1 $2` holds while process $5 runs; otherwise
# fails, showing its log $4.
wait_for() {
  for _ in $(seq 600); do
    test "$1" "$2" && return
    kill -0 "$5" 2>/dev/null || break
    sleep 0.05
  done
  echo "FAIL: $3 did not start: $(cat "$4")" >&2
  exit 1
}

# Xvfb picks a free display number itself and writes it once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$home/display" \
  >"$home/server.log" 2>&1 &
server=$!
wait_for -s "$home/display" Xvfb "$home/server.log" "$server"
export DISPLAY=":$(head -n 1 "$home/display")"
unset WAYLAND_DISPLAY XAUTHORITY

# openbox runs its startup command once it manages the screen.
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
  openbox --sm-disable --startup "touch '$home/managing'" >"$home/manager.log" 2>&1 &
manager=$!
wait_for -e "$home/managing" openbox "$home/manager.log" "$manager"

export QT_QPA_PLATFORM=xcb
"$@"
