#!/usr/bin/env bash
# Builds the Release preset and measures the program against the floor Qt
# itself sets for the same work, each pair alternately (floor, ours, floor,
# ours, ...) so that a busy machine slows both alike; prints one table of
# medians, each goal beside its figure. Needs Xvfb and the benchmark programs
# of bench/. No measure asks the machine's print server: CUPS_SERVER names a
# socket where none listens. The floors are described in bench/RESULTS.md.
#
#   bench/run.sh                       # 11 pairs of every process measure
#   PAIRS=5 bench/run.sh               # fewer (at least 5)
#   BENCH_BUILD_DIR=build-x bench/run.sh   # an existing Release tree, no preset build
#   QUADCARDS_BINARY=path bench/run.sh     # another build of the program as "ours"
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
pairs=${PAIRS:-11}
((pairs >= 5)) || { echo "run.sh: PAIRS must be at least 5" >&2; exit 2; }

# One locale for every run, and the shell's clock then reads with a point.
export LC_ALL=C.UTF-8

# The programs measured, by name.
targets=(quadcards bare_window pdf_floor process_watch generator_bench sheet_bench pool_sweep
    class_set_bench preview_bench kind_bench)
if [[ -n ${BENCH_BUILD_DIR:-} ]]; then
    # An existing build tree instead, for instance a Release tree of one's own.
    build=$(cd "$BENCH_BUILD_DIR" && pwd)
    cmake --build "$build" --target "${targets[@]}" >/dev/null
else
    echo "Building the Release preset ..." >&2
    cmake --preset release >/dev/null
    if ! cmake --build --preset release >"$here/build/bench-build.log" 2>&1; then
        # Something else in the tree does not build right now; the measures
        # need only their own programs.
        echo "run.sh: the full build failed (build/bench-build.log); building the measured programs only" >&2
        cmake --build --preset release --target "${targets[@]}" >/dev/null
    fi
    build=$here/build/release
fi
quadcards=${QUADCARDS_BINARY:-$build/src/app/quadcards}
bare_window=$build/bench/bare_window
pdf_floor=$build/bench/pdf_floor
process_watch=$build/bench/process_watch
generator_bench=$build/bench/generator_bench
sheet_bench=$build/bench/sheet_bench
pool_sweep=$build/bench/pool_sweep
class_set_bench=$build/bench/class_set_bench
kind_bench=$build/bench/kind_bench
preview_bench=$build/bench/preview_bench

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Qt warns once a run without it.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export CUPS_SERVER=$work/no-print-server.sock

median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
load() { awk '{ print $1, $2, $3 }' /proc/loadavg; }
load_at_start=$(load)

# --- 1, 2: start-up to the mapped window and the memory a second later,
# seen from outside under Xvfb (no window manager); 7: the print preview in
# the same display ---

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=:$(tr -d '[:space:]' <"$work/display")

# Prints "mapped-ms kilobytes", or nothing when no window of the program was mapped.
mapped() {
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb timeout 30 "$process_watch" window "$1" \
        2>/dev/null </dev/null |
        awk '$1 == "mapped-ms" { ms = $2 } $1 == "peak-rss-kb" { kb = $2 }
             END { if (ms != "" && kb != "") print ms, kb }' || true
}

echo "Start-up and memory: $pairs pairs under Xvfb $display ..." >&2
# The first start of each warms the caches (fonts, libraries) for all after it.
mapped "$bare_window" >/dev/null
mapped "$quadcards" >/dev/null
mapped_ours=() mapped_floor=() rss_ours=() rss_floor=()
for ((i = 0; i < pairs; ++i)); do
    if read -r ms kb < <(mapped "$bare_window"); then mapped_floor+=("$ms") rss_floor+=("$kb"); fi
    if read -r ms kb < <(mapped "$quadcards"); then mapped_ours+=("$ms") rss_ours+=("$kb"); fi
done
((${#mapped_floor[@]})) || { echo "run.sh: no window of bench/bare_window was mapped" >&2; exit 1; }
((${#mapped_ours[@]})) || { echo "run.sh: no window of quadcards was mapped" >&2; exit 1; }

# Prints the line of bench/preview_bench (first-ms, later-ms, ...) as "name ms" lines.
preview() {
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb timeout 60 "$preview_bench" "$1" 2>/dev/null </dev/null || true
}
echo "Print preview: $pairs pairs under Xvfb $display ..." >&2
preview floor >/dev/null
preview ours >/dev/null
declare -A pv
for ((i = 0; i < pairs; ++i)); do
    for side in floor ours; do
        while read -r name ms; do pv[$side.$name]+="$ms "; done < <(preview "$side")
    done
done
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

# --- 4: a class set of 100 sheets as one PDF, whole process, no display;
# 8: one sheet as JSON; 10: the pages of the new work against the classic
# PDF of as many pages, and 1000 sheets with solutions ---

# Runs a program without any display and prints "wall-ms cpu-ms kilobytes".
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$process_watch" run "$@" 2>/dev/null </dev/null |
        awk '$1 == "wall-ms" { ms = $2 } $1 == "cpu-ms" { cpu = $2 } $1 == "peak-rss-kb" { kb = $2 }
             END { if (ms != "" && kb != "") print ms, cpu, kb }'
}
wall() { run "$@" | awk '{ print $1 }'; }
pages_of() { grep -ac '^/Type /Page$' "$1"; }
# The PDF without its creation date.
undated() { sed 's#/CreationDate ([^)]*)##' "$1"; }

echo "Class set: $pairs pairs ..." >&2
wall "$pdf_floor" "$work/floor.pdf" >/dev/null
wall "$quadcards" --pdf "$work/ours.pdf" --sheets 100 >/dev/null
# The floor stands for the program only while it writes the program's bytes.
if cmp -s <(undated "$work/floor.pdf") <(undated "$work/ours.pdf"); then
    floor_same=yes
else
    floor_same=no
fi
class_ours=() class_floor=()
for ((i = 0; i < pairs; ++i)); do
    class_floor+=("$(wall "$pdf_floor" "$work/floor.pdf")")
    class_ours+=("$(wall "$quadcards" --pdf "$work/ours.pdf" --sheets 100)")
done

echo "JSON: $pairs pairs ..." >&2
wall "$quadcards" --version >/dev/null
wall "$quadcards" --json >/dev/null
json_ours=() json_floor=()
for ((i = 0; i < pairs; ++i)); do
    json_floor+=("$(wall "$quadcards" --version)")
    json_ours+=("$(wall "$quadcards" --json)")
done

# Each new work beside the classic PDF of as many pages as it writes.
echo "New work: $pairs pairs of each ..." >&2
look_options=(--sheets 100 --kind even-b --answers separate --name-line)
solution_options=(--sheets 100 --answers solutions)
"$quadcards" --pdf "$work/look.pdf" "${look_options[@]}" >/dev/null 2>&1
"$quadcards" --pdf "$work/solutions.pdf" "${solution_options[@]}" >/dev/null 2>&1
look_pages=$(pages_of "$work/look.pdf") solution_pages=$(pages_of "$work/solutions.pdf")
declare -A nw
for ((i = 0; i < pairs; ++i)); do
    nw[look.classic]+="$(wall "$quadcards" --pdf "$work/classic.pdf" --sheets "$look_pages") "
    nw[look.ours]+="$(wall "$quadcards" --pdf "$work/look.pdf" "${look_options[@]}") "
    nw[solutions.classic]+="$(wall "$quadcards" --pdf "$work/classic.pdf" --sheets "$solution_pages") "
    nw[solutions.ours]+="$(wall "$quadcards" --pdf "$work/solutions.pdf" "${solution_options[@]}") "
    nw[odt.classic]+="$(wall "$quadcards" --pdf "$work/classic.pdf" --sheets 100) "
    nw[odt.ours]+="$(wall "$quadcards" --odt "$work/set.odt" --sheets 100) "
done
big_ms=() big_kb=()
for ((i = 0; i < 5; ++i)); do
    read -r ms _ kb < <(run "$quadcards" --pdf "$work/big.pdf" --sheets 1000 --answers solutions)
    big_ms+=("$ms") big_kb+=("$kb")
done

# --- 3: one sheet, and the class set in process: Google Benchmark ---

# Prints "name microseconds" for each benchmark the filter selects.
gbench() {
    "$1" --benchmark_filter="$2" --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
        awk -F, 'NR > 1 { gsub(/"/, "", $1); f = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1e6 : 1
                          print $1, $3 * f }'
}
gb_pairs=5
echo "One sheet: $gb_pairs pairs of Google Benchmark runs ..." >&2
declare -A gb
for ((i = 0; i < gb_pairs; ++i)); do
    while read -r name us; do gb[$name]+="$us "; done < <(
        gbench "$generator_bench" '^BM_DrawTwentyAcceptedRows$'
        gbench "$sheet_bench" '^BM_Fill(CardSheet|SheetSameTriples|FirstSheetOfRun)$'
    )
done
gb_median() { median ${gb[$1]}; }

# --- 6: the class set in process: where a 100-sheet PDF spends its time, a
# 30-sheet set with separate answers in the preview, 1000 sheets without repeats ---

echo "Class set in process: 3 runs ..." >&2
declare -A cs
for ((i = 0; i < 3; ++i)); do
    while read -r name us; do cs[$name]+="$us "; done < <(
        gbench "$class_set_bench" '^BM_(SetFill100|SetMeasure100|SetPdfInMemory100|SetPdfFile100|SetPdfFloor100|PreviewSet30Separate)$'
    )
done
cs_median() { median ${cs[$1]}; }
# The 1000-sheet set: "whole-ms slowest-row-ms".
read -r big_whole big_row < <("$class_set_bench" --benchmark_filter='^BM_Set1000NoRepeatWidest' --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i ~ /slowest_row_ms/) c = i }
             NR == 2 { print $3, $c }')

# --- 7: the kinds: 1000 sheets without repeats of kind roots against kind
# all, and the slowest row of kind roots with and without repeats ---

echo "Kinds: 3 runs ..." >&2
declare -A kd
for ((i = 0; i < 3; ++i)); do
    while read -r name us; do kd[$name]+="$us "; done < <(gbench "$kind_bench" '^BM_Fill1000NoRepeat/')
done
kd_median() { median ${kd[$1]}; }
# Prints the slowest row in ms of BM_RootsSlowestRow/no_repeat:$1.
roots_row() {
    "$kind_bench" --benchmark_filter="^BM_RootsSlowestRow/no_repeat:$1\$" --benchmark_format=csv 2>/dev/null |
        awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i ~ /slowest_row_ms/) c = i } NR == 2 { print $c }'
}
roots_row_repeats=$(roots_row 0)
roots_row_no_repeat=$(roots_row 1)

# --- 5: the slowest sheet of settings with a pool of 1 to 20 equations ---

echo "Small pools: sweeping the settings grid ..." >&2
"$pool_sweep" 2>/dev/null >"$work/sweep"
sweep() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }' "$work/sweep"; }

# --- the table ---

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.2f", a / b }'; }
# met RATIO-OR-VALUE LIMIT: yes when the value is at most the limit.
met() { awk -v v="$1" -v l="$2" 'BEGIN { if (v == "" || v == "-") print "n/a"; else print (v <= l ? "yes" : "NO") }'; }
below() { awk -v v="$1" -v l="$2" 'BEGIN { if (v == "") print "n/a"; else print (v < l ? "yes" : "NO") }'; }
fmt() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { if (v == "") print "n/a"; else printf "%.*f", d, v }'; }
row() { printf '%-52s | %10s | %10s | %6s | %9s | %s\n' "$@"; }

m_ours=$(median "${rss_ours[@]}") m_floor=$(median "${rss_floor[@]}")
p_ours=$(median "${mapped_ours[@]}") p_floor=$(median "${mapped_floor[@]}")
pv_median() { [[ -n ${pv[$1]:-} ]] && median ${pv[$1]}; }
v_first_ours=$(pv_median ours.first-ms) v_first_floor=$(pv_median floor.first-ms)
v_later_ours=$(pv_median ours.later-ms) v_later_floor=$(pv_median floor.later-ms)
v_set_ours=$(pv_median ours.set-ms) v_set_floor=$(pv_median floor.set-ms)
v_new_ours=$(pv_median ours.new-sheet-ms)
j_ours=$(median "${json_ours[@]}") j_floor=$(median "${json_floor[@]}")
c_ours=$(median "${class_ours[@]}") c_floor=$(median "${class_floor[@]}")
f_same=$(gb_median BM_FillSheetSameTriples) f_next=$(gb_median BM_FillCardSheet)
f_first=$(gb_median BM_FillFirstSheetOfRun) f_bare=$(gb_median BM_DrawTwentyAcceptedRows)
gc_ours=$(cs_median BM_SetPdfFile100) gc_floor=$(cs_median BM_SetPdfFloor100)
w_ours=$(sweep slowest-sheet-ms) w_bare=$(sweep bare-loop-ms)
nw_median() { median ${nw[$1]}; }
big_ms_median=$(median "${big_ms[@]}") big_kb_median=$(median "${big_kb[@]}")

r1=$(ratio "$p_ours" "$p_floor") r2=$(ratio "$m_ours" "$m_floor") r3=$(ratio "$f_same" "$f_bare")
r7=$(ratio "$v_first_ours" "$v_first_floor")
r7b=$(ratio "$v_later_ours" "$v_later_floor") r7c=$(ratio "$v_set_ours" "$v_set_floor")
r8=$(ratio "$j_ours" "$j_floor")
r3b=$(ratio "$f_next" "$f_bare") r4=$(ratio "$c_ours" "$c_floor") r4b=$(ratio "$gc_ours" "$gc_floor")
# The floor of the PDF stands for nothing once it writes other bytes.
[[ $floor_same == yes ]] || r4=-

echo
echo "quadcards benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc), $(uname -sr)," \
    "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?')"
echo "medians of $pairs alternating pairs (process measures) and of $gb_pairs (Google Benchmark);" \
    "load average $load_at_start at the start, $(load) at the end"
echo
row "measure" "ours" "floor" "ratio" "goal" "met?"
row "----------------------------------------------------" "----------" "----------" "------" "---------" "----"
row "1 start-up to the mapped window, ms (Xvfb)" "$(fmt "$p_ours")" "$(fmt "$p_floor")" "$r1" "<= 1.15" "$(met "$r1" 1.15)"
row "2 peak memory 1 s after mapping, MB (VmHWM)" "$(fmt "$(awk -v k="$m_ours" 'BEGIN { print k / 1024 }')")" \
    "$(fmt "$(awk -v k="$m_floor" 'BEGIN { print k / 1024 }')")" "$r2" "<= 1.2" "$(met "$r2" 1.2)"
row "3 one sheet, the same 461 triples, us" "$(fmt "$f_same")" "$(fmt "$f_bare")" "$r3" "<= 3" "$(met "$r3" 3)"
row "3 one sheet, sheet after sheet, us" "$(fmt "$f_next")" "$(fmt "$f_bare")" "$r3b" "< 1000 us" "$(below "$f_next" 1000)"
row "3 first sheet of a run (pool count, new widths), us" "$(fmt "$f_first")" "-" "-" "< 1000 us" "$(below "$f_first" 1000)"
row "4 class set, 100 sheets to PDF, process, ms" "$(fmt "$c_ours")" "$(fmt "$c_floor")" "$r4" "<= 1.0" "$(met "$r4" 1.0)"
ms_of() { awk -v u="$1" 'BEGIN { if (u != "") print u / 1000 }'; }
row "4 the same in process (Google Benchmark), ms" "$(fmt "$(ms_of "$gc_ours")")" "$(fmt "$(ms_of "$gc_floor")")" \
    "$r4b" "(info)" "-"
row "5 slowest sheet of a pool of 1-20, ms" "$(fmt "$w_ours" 2)" "$(fmt "$w_bare" 2)" \
    "$(ratio "$w_ours" "$w_bare")" "< 50 ms" "$(below "$w_ours" 50)"
row "6 set of 30 sheets, separate answers, to preview, ms" "$(fmt "$(ms_of "$(cs_median BM_PreviewSet30Separate)")")" "-" "-" "< 300 ms" \
    "$(below "$(ms_of "$(cs_median BM_PreviewSet30Separate)")" 300)"
row "6 100 sheets: fill (draw and records), ms" "$(fmt "$(ms_of "$(cs_median BM_SetFill100)")")" "-" "-" "(info)" "-"
row "6 100 sheets: measuring the labels, ms" "$(fmt "$(ms_of "$(cs_median BM_SetMeasure100)")")" "-" "-" "(info)" "-"
row "6 100 sheets: PDF in memory (engine), ms" "$(fmt "$(ms_of "$(cs_median BM_SetPdfInMemory100)")")" \
    "$(fmt "$(ms_of "$gc_floor")")" "$(ratio "$(cs_median BM_SetPdfInMemory100)" "$gc_floor")" "(info)" "-"
row "6 1000 sheets, no repeats, widest ranges: whole, ms" "$(fmt "$big_whole")" "-" "-" "(info)" "-"
row "6 the same: slowest row, ms" "$(fmt "$big_row" 2)" "-" "-" "(info)" "-"
row "7 first print preview, ms (Xvfb)" "$(fmt "$v_first_ours")" "$(fmt "$v_first_floor")" "$r7" "<= 1.0" "$(met "$r7" 1.0)"
row "7 a later opening, ms" "$(fmt "$v_later_ours")" "$(fmt "$v_later_floor")" "$r7b" "<= 0.3" "$(met "$r7b" 0.3)"
row "7 a later opening after a new sheet, ms" "$(fmt "$v_new_ours")" "$(fmt "$v_later_floor")" \
    "$(ratio "$v_new_ours" "$v_later_floor")" "(info)" "-"
row "7 a set of 100 sheets shown in the preview, ms" "$(fmt "$v_set_ours")" "$(fmt "$v_set_floor")" "$r7c" "<= 1.1" "$(met "$r7c" 1.1)"
row "8 --json of one sheet, process, ms" "$(fmt "$j_ours")" "$(fmt "$j_floor")" "$r8" "<= 1.3" "$(met "$r8" 1.3)"
k_roots=$(ms_of "$(kd_median BM_Fill1000NoRepeat/kind:5)") k_all=$(ms_of "$(kd_median BM_Fill1000NoRepeat/kind:0)")
row "9 1000 sheets of kind roots, no repeats: fill, ms" "$(fmt "$k_roots")" "$(fmt "$k_all")" \
    "$(ratio "$k_roots" "$k_all")" "<= 1.5" "$(met "$(ratio "$k_roots" "$k_all")" 1.5)"
row "9 slowest row of kind roots (one root), ms" "$(fmt "$roots_row_repeats" 3)" "-" "-" "< 1 ms" \
    "$(below "$roots_row_repeats" 1)"
row "9 the same without repeats, ms" "$(fmt "$roots_row_no_repeat" 3)" "-" "-" "(info)" "-"
new_work() {  # name, label
    local ours classic r
    ours=$(nw_median "$1.ours") classic=$(nw_median "$1.classic") r=$(ratio "$ours" "$classic")
    row "$2" "$(fmt "$ours")" "$(fmt "$classic")" "$r" "<= 1.2" "$(met "$r" 1.2)"
}
new_work look "10 textbook look, $look_pages pages PDF, process, ms"
new_work solutions "10 solutions, $solution_pages pages PDF, process, ms"
new_work odt "10 ODT of 100 sheets, process, ms"
row "10 1000 sheets with solutions to PDF, ms" "$(fmt "$big_ms_median")" "-" "-" "< 1500 ms" "$(below "$big_ms_median" 1500)"
row "10 the same: peak memory, MB" "$(fmt "$(awk -v k="$big_kb_median" 'BEGIN { print k / 1024 }')")" "-" "-" "< 40 MB" \
    "$(below "$(awk -v k="$big_kb_median" 'BEGIN { print k / 1024 }')" 40)"
echo
echo "floors: 1, 2 bench/bare_window (a maximised QWidget with four QPushButtons, in the main"
echo "        window's restored place, as no window manager maximises either); 3"
echo "        BM_DrawTwentyAcceptedRows (draw and test only); 4 bench/pdf_floor (QPdfWriter alone"
echo "        making the drawing calls of the program's 100 pages, recorded from them by the build:"
echo "        the same bytes but the date, checked here); 5 the bare draw loop on the same triples of"
echo "        the slowest settings; 7 Qt's own QPrintPreviewDialog on a bare QPrinter over the bare"
echo "        window, painting the recorded calls of the program's page in a window of the size of"
echo "        the program's preview, a new dialog for each opening, the set's same pages painted"
echo "        anew in it (bench/preview_bench); 8 the program's"
echo "        own --version; 9 the same fill of kind all; 10 the program's classic PDF of as many pages"
echo "10: textbook look ${look_options[*]}; solutions ${solution_options[*]}"
echo "5: $(sweep slowest-settings) (lower upper of A, B, C); $(sweep settings-filled) settings" \
    "with a pool of 1-20 filled of $(sweep settings-counted) counted in $(fmt "$(sweep sweep-ms)" 0) ms"
if [[ $floor_same == no ]]; then
    echo "4: bench/pdf_floor wrote other bytes than quadcards --pdf F --sheets 100: no ratio"
fi
echo "start-up, ms: ours ${mapped_ours[*]}; floor ${mapped_floor[*]}"
echo "first preview, ms: ours ${pv[ours.first-ms]:-none}; floor ${pv[floor.first-ms]:-none}"
echo "class set, ms: ours ${class_ours[*]}; floor ${class_floor[*]}"
