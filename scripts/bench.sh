#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and prints the speed table of docs/BENCHMARKS.md: each
# program figure beside its plain reference, measured in the same run, as the
# fastest of interleaved repetitions. bench.sh [repetitions]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repetitions="${1:-20}"
./scripts/build.sh default >/dev/null
bin=build/default/bin
runtime="$(mktemp -d)"
chmod 700 "$runtime"
xvfb_pid=""
trap '[[ -n "$xvfb_pid" ]] && kill "$xvfb_pid"; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

# The start-up is measured under X as well: an Xvfb of its own on a free
# display, of the screen size the windows are placed for.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$runtime/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
  [[ -s "$runtime/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$runtime/display")"

# The fastest real time in milliseconds of every benchmark of one program, as
# "name ms" lines. The machine's other work only ever adds time to a repetition,
# so the fastest is the one least disturbed.
fastest() {
  "$bin/$1" --benchmark_filter="$2" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_color=false 2>/dev/null |
    awk '$1 ~ /^BM_/ && $1 !~ /_(mean|median|stddev|cv)$/ {
      name = $1; sub(/\/real_time$/, "", name)
      factor = ($3 == "ns") ? 1e-6 : ($3 == "us") ? 1e-3 : ($3 == "s") ? 1e3 : 1
      ms = $2 * factor
      if (!(name in best) || ms < best[name]) best[name] = ms }
      END { for (name in best) print name, best[name] }'
}

figures="$( (fastest walk_bench 'BM_(Ausfuehren|AusfuehrenNoProgress|PlainWalk)/6|BM_WalkSetUp'
  fastest clique_bench 'BM_(Plain)?CliqueSearch_(Ring255|LargestInput|CollidingNames)$'
  fastest texts_bench 'BM_(Berechnen|ExactWindow|Replay|ImportedWalkSetUp)_'
  fastest startup_bench '.'
  fastest largest_bench '.') )"
figure() { awk -v name="$1" '$1 == name { print $2 }' <<<"$figures"; }

row() {  # what, program benchmark, reference benchmark or "", goal ("ratio X" or "under X")
  local program reference=""
  program="$(figure "$2")"
  [[ -n "$3" ]] && reference="$(figure "$3")"
  awk -v what="$1" -v p="$program" -v r="$reference" -v goal="$4" 'BEGIN {
    split(goal, g, " ")
    if (g[1] == "ratio") { met = (p / r <= g[2]); text = sprintf("at most %s x", g[2]) }
    else { met = (p < g[2]); text = sprintf("under %s ms", g[2]) }
    reference = (r == "") ? "-" : sprintf("%.2f ms", r)
    ratio = (r == "") ? "-" : sprintf("%.2f", p / r)
    printf "| %s | %.2f ms | %s | %s | %s | %s |\n", what, p, reference, ratio, text, met ? "met" : "not met" }'
}

echo "| what | program | fair reference | ratio | goal | |"
echo "|---|---|---|---|---|---|"
row '"Ausführen", 9 x 10^6 steps on K15, real progress window' BM_Ausfuehren/6 BM_PlainWalk/6 "ratio 1.1"
row 'the same with a progress that does nothing' BM_AusfuehrenNoProgress/6 BM_PlainWalk/6 "ratio 1.1"
row '"Berechnen!" on a ring of 255 nodes' BM_CliqueSearch_Ring255 BM_PlainCliqueSearch_Ring255 "ratio 2"
row '"Berechnen!" on the largest accepted input' BM_CliqueSearch_LargestInput BM_PlainCliqueSearch_LargestInput "under 100"
row 'the walk'"'"'s set-up on the largest accepted input' BM_WalkSetUp_LargestInput "" "under 100"
row '"Berechnen!" on 255 names colliding under the earlier hash' BM_CliqueSearch_CollidingNames BM_PlainCliqueSearch_CollidingNames "under 300"
row 'the walk'"'"'s set-up on the same names' BM_WalkSetUp_CollidingNames "" "under 300"
for input in 'Ring255:the ring of 255 long names' 'Clique23:the 23-clique of 32 KiB names' \
  'Parts8x3:8 parts of 3 nodes with 32 KiB names' 'CollidingNames:255 colliding names'; do
  name="${input%%:*}" what="${input#*:}"
  row "\"Berechnen!\" to the list shown, $what" "BM_Berechnen_$name" "" "under 300"
  row "the exact window to its first rows shown, $what" "BM_ExactWindow_$name" "" "under 300"
  row "the replay opened, $what" "BM_Replay_$name" "" "under 300"
  row "the walk's set-up, $what" "BM_ImportedWalkSetUp_$name" "" "under 300"
done
for graph in 'G60_90:G(60, 0.9)' 'G100_70:G(100, 0.7)' 'G200_30:G(200, 0.3)'; do
  name="${graph%%:*}" what="${graph#*:}"
  row "the largest clique of $what, against Cliquer" "Ours/$name" "Cliquer/$name" "ratio 1"
  row "the same by listing every maximal clique" "Listing/$name" "Cliquer/$name" "ratio 1"
done
row '`klikan` from start to its main window painted whole, under X' BM_KlikanStartUp_X BM_MinimalWindowStartUp_X "ratio 1.3"
row 'the same, offscreen' BM_KlikanStartUp_Offscreen BM_MinimalWindowStartUp_Offscreen "ratio 1.3"
