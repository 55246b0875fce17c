#!/usr/bin/env bash
# The web edition under load, run by hand: a server of the Release preset on
# a free port of loopback (nothing else is ever reached), then
#   1 64 connections for 60 s of mixed requests (wrk, mixed.lua): statuses,
#     requests per second, p50/p99 latency;
#   2 memory over a soak of the same load (SOAK seconds, default 600);
#   3 200 slow or idle connections held while 16 others are measured (hey);
#   4 malformed requests, and the server answering after them;
#   5 a 4-sheet PDF from the server (a set never asked before, and one asked
#     again) against starting the command line for it;
#   6 SIGTERM under load: the time to the exit, and its status.
# Prints one block to paste into bench/RESULTS.md. Needs wrk, hey, python3.
#
#   bench/web/run.sh
#   SOAK=60 LOAD=20 bench/web/run.sh       # shorter
#   BENCH_BUILD_DIR=build-x bench/web/run.sh
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
cd "$here"
load=${LOAD:-60}
soak=${SOAK:-600}
for tool in wrk hey python3; do
    command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done
export LC_ALL=C.UTF-8

if [[ -n ${BENCH_BUILD_DIR:-} ]]; then
    build=$(cd "$BENCH_BUILD_DIR" && pwd)
else
    cmake --preset release >/dev/null
    build=$here/build/release
fi
cmake --build "$build" --target quadcards -j 8 >/dev/null
quadcards=$build/src/app/quadcards

work=$(mktemp -d)
server=
cleanup() {
    if [[ -n $server ]] && kill -0 "$server" 2>/dev/null; then kill "$server"; wait "$server" || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CACHE_HOME=$work XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

start_server() {
    : >"$work/server.log"
    "$quadcards" --serve 127.0.0.1:0 2>"$work/server.log" &
    server=$!
    for _ in $(seq 200); do
        port=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$work/server.log" | grep -o '[0-9]*/$' | tr -d /) || true
        [[ -n $port ]] && return
        sleep 0.05
    done
    echo "run.sh: the server did not start" >&2; cat "$work/server.log" >&2; exit 1
}
rss_mb() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$server/status"; }
ms_since() { awk -v s="$1" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.0f", (e - s) * 1000 }'; }

start_server
url=http://127.0.0.1:$port
echo "server: $url, $(nproc) cores" >&2
hey -n 200 -c 8 "$url/set.pdf?sheets=4" >/dev/null   # fonts and caches warm

echo "== 1 load: 64 connections, ${load} s of mixed requests" >&2
wrk -t 4 -c 64 -d "${load}s" --timeout 30s -s bench/web/mixed.lua "$url" >"$work/load.txt"
grep -E '^(statuses|errors|requests)' "$work/load.txt" | sed 's/^/1 /'

echo "== 2 soak: ${soak} s of the same load, resident memory every 30 s" >&2
wrk -t 4 -c 64 -d "${soak}s" --timeout 30s -s bench/web/mixed.lua "$url" >"$work/soak.txt" &
soaking=$!
samples=()
for ((t = 0; t < soak; t += 30)); do
    samples+=("$(rss_mb)")
    sleep $((soak - t < 30 ? soak - t : 30))
done
wait "$soaking"
samples+=("$(rss_mb)")
echo "2 resident MB every 30 s: ${samples[*]}"
grep -E '^(statuses|requests)' "$work/soak.txt" | sed 's/^/2 /'

echo "== 3 200 slow or idle connections while 16 others ask" >&2
python3 bench/web/clients.py slow "$port" 200 30 >"$work/slow.txt" &
slowing=$!
sleep 3
hey -z 20s -c 16 "$url/count?sheets=3" >"$work/hey.txt"
wait "$slowing"
echo "3 $(cat "$work/slow.txt")"
echo "3 others: $(grep -E 'Requests/sec' "$work/hey.txt" | xargs), $(grep -A3 'Status code distribution' "$work/hey.txt" | tail -n +2 | xargs)"
echo "3 others' latency: $(grep -E '  (50|99)% in' "$work/hey.txt" | xargs)"

echo "== 4 malformed requests" >&2
echo "4 $(python3 bench/web/clients.py malformed "$port" 2000)"

echo "== 5 a 4-sheet PDF: server against the command line" >&2
# Sets never asked before, one at a time: each is rendered (the median of
# the hundreds asked in 10 s).
wrk -t 1 -c 1 -d 10s -s bench/web/mixed.lua "$url" -- fresh4 >"$work/fresh.txt"
fresh=$(grep -o 'p50_ms=[0-9.]*' "$work/fresh.txt" | cut -d= -f2)
fresh_count=$(grep -o '^requests=[0-9]*' "$work/fresh.txt" | cut -d= -f2)
# One set asked again and again: kept, after the first (the median of 400).
hey -n 400 -c 1 "$url/set.pdf?sheets=4&set=5" >"$work/pdf.txt"
kept=$(awk '/  50% in/ { printf "%.2f", $3 * 1000; exit }' "$work/pdf.txt")
runs=()
for _ in $(seq 21); do
    start=$EPOCHREALTIME
    "$quadcards" --pdf "$work/cli.pdf" --sheets 4 --set 5
    runs+=("$(ms_since "$start")")
done
cli=$(printf '%s\n' "${runs[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
echo "5 command line ${cli} ms (median of 21 starts); server, a set never asked: ${fresh} ms (median of ${fresh_count}; $(ratio "$cli" "$fresh") times, goal >= 5), the same set again: ${kept} ms (median of 400; $(ratio "$cli" "$kept") times)"

echo "== 6 SIGTERM under load" >&2
wrk -t 2 -c 32 -d 10s --timeout 30s -s bench/web/mixed.lua "$url" >/dev/null &
loading=$!
sleep 3
start=$EPOCHREALTIME
kill -TERM "$server"
status=0
wait "$server" || status=$?
echo "6 exit status $status, $(ms_since "$start") ms after SIGTERM under 32 connections"
server=
wait "$loading" || true
