#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real programs under Xvfb, drives each to a state docs/SCREENSHOTS.md
# shows and writes its screenshot into docs/:
#   screenshots.sh            every shot in SHOTS
#   screenshots.sh NAME...    only these (docs/NAME.png)
# A shot is one function shot_NAME and one line in SHOTS. Points given to click are
# window-relative pixels, the designed places of the controls; without a window
# manager a window has no frame, so the designed client area starts at (0, 0).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$root/build/default/bin"
docs="$root/docs"

# Every shot but those that ask for a screen of their own runs on one of this size.
main_screen=1920x1080

SHOTS=(
  klikan-start
  klikan-small-screen
  klikan-build-mode
  help-window
  help-window-end
  version-window
  heuristic-window
  heuristic-expected-100
  heuristic-expected-9000000
  klikan-marked-clique
  exact-window
  check-window
  search-replay-window
  search-replay-order
  exact-replay-window
  reduction-window
  work-growth-window
  work-growth-dense
  klikbau
  generator-dialog
  generated-complete
  generated-star
  generated-cycle
  generated-complete-circle
  reduction-four-clauses
  reduction-circle
  klikan-saved-clique
  exact-list-saved
  lesson-station-1
  lesson-station-3
  worksheet
)

# --- the few verbs a shot is written in -------------------------------------

# start PROGRAM: starts build/default/bin/PROGRAM with its own fresh state.
start() {
  "$bin/$1" >>"$work/programs.log" 2>&1 &
  program_pid=$!
}

# window TITLE: prints the id of the shown window with exactly this title.
window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    if [[ -n "$id" ]]; then
      echo "$id"
      return
    fi
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  return 1
}

# gone TITLE: waits until no window with this title is shown (a run has ended).
gone() {
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "window \"$1\" still open" >&2
  return 1
}

# click WINDOW X Y [BUTTON [TIMES]]: presses a mouse button at a window-relative point.
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  xdotool click --repeat "${5:-1}" --delay 50 "${4:-1}"
  settle
}

# keys WINDOW KEY...: types keys into the window under the pointer's focus.
keys() {
  local id="$1"
  shift
  xdotool windowfocus --sync "$id"
  xdotool key --delay 50 "$@"
  settle
}

settle() {
  sleep 0.3
}

# screen WIDTHxHEIGHT: the rest of the shot runs on a screen of this size.
screen() {
  start_display "$1"
  xdotool mousemove 0 0
}

# start_display WIDTHxHEIGHT: a new Xvfb on a free display, which it names itself.
start_display() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
  xvfb_pids+=($!)
  for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# save_screen NAME: writes the whole screen's picture to docs/NAME.png.
save_screen() {
  save root "$1"
}

# save WINDOW NAME: writes the window's picture to docs/NAME.png.
save() {
  settle
  import -window "$1" -strip -define png:exclude-chunks=date,time "$docs/$2.png"
  echo "docs/$2.png"
}

# handout NAME: names the file in the open dialog of "Bild speichern …" and,
# once the program has written it, puts that PNG as it is into docs/NAME.png.
handout() {
  local saved
  saved="$(window "Speichern unter")"
  keys "$saved" ctrl+a
  xdotool type --delay 20 "$work/$1.png"
  keys "$saved" Return
  for _ in $(seq 50); do
    [[ -s "$work/$1.png" ]] && break
    sleep 0.1
  done
  convert "$work/$1.png" -strip "$docs/$1.png"
  echo "docs/$1.png"
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# --- the shots ---------------------------------------------------------------

shot_klikan-start() {
  start klikan
  save "$(window "Cliquen-Problem")" klikan-start
}

shot_klikan-small-screen() {
  screen 1366x768
  start klikan
  window "Cliquen-Problem" >/dev/null
  save_screen klikan-small-screen
}

shot_klikan-build-mode() {
  start klikan
  local main
  main="$(window "Cliquen-Problem")"
  click "$main" 40 172 # "Graph erstellen: max. 15 Knoten"
  save "$main" klikan-build-mode
}

shot_help-window() {
  start klikan
  click "$(window "Cliquen-Problem")" 629 612 # "Hilfe"
  save "$(window "Cliquen-Problem: Hilfe")" help-window
}

shot_help-window-end() {
  start klikan
  click "$(window "Cliquen-Problem")" 629 612 # "Hilfe"
  local help
  help="$(window "Cliquen-Problem: Hilfe")"
  click "$help" 250 150 5 40 # the wheel, down to the text's end
  save "$help" help-window-end
}

shot_version-window() {
  start klikan
  click "$(window "Cliquen-Problem")" 712 612 # "Version"
  save "$(window "Cliquen-Problem: Version")" version-window
}

shot_heuristic-window() {
  start klikan
  click "$(window "Cliquen-Problem")" 296 564 # "Heuristik"
  local heuristic
  heuristic="$(window "Cliquen-Problem: Heuristik")"
  click "$heuristic" 728 364 # "Ausführen", 100 steps
  gone "Cliquen-Problem: Fortschritt"
  save "$heuristic" heuristic-window
}

# The heuristic window with "Erwartungswerte einblenden" chosen in the chart's menu.
heuristic_expected() {
  start klikan
  click "$(window "Cliquen-Problem")" 296 564 # "Heuristik"
  heuristic="$(window "Cliquen-Problem: Heuristik")"
  click "$heuristic" 328 220 3 # the chart's menu
  click "$heuristic" 358 232   # "Erwartungswerte einblenden"
}

shot_heuristic-expected-100() {
  local heuristic
  heuristic_expected
  click "$heuristic" 728 364 # "Ausführen", 100 steps
  gone "Cliquen-Problem: Fortschritt"
  save "$heuristic" heuristic-expected-100
}

shot_heuristic-expected-9000000() {
  local heuristic
  heuristic_expected
  click "$heuristic" 776 198 1 8 # factor up to 9
  click "$heuristic" 968 152 1 4 # power up to 6
  click "$heuristic" 728 364     # "Ausführen", 9 000 000 steps
  gone "Cliquen-Problem: Fortschritt"
  save "$heuristic" heuristic-expected-9000000
}

shot_klikan-marked-clique() {
  start klikan
  local main
  main="$(window "Cliquen-Problem")"
  click "$main" 990 392        # "Berechnen!"
  click "$main" 916 168 1 3    # k up to 4
  click "$main" 990 224        # "Beantworten!": "Ja", its evidence marked
  save "$main" klikan-marked-clique
}

# klikan's build mode: "Position" up by COUNT, then "Knoten".
klikan_node_after() {
  [[ "$2" -gt 0 ]] && click "$1" 456 102 1 "$2"
  click "$1" 520 108
}

# klikan's build mode: v1 and v2 up by COUNT1 and COUNT2 from 0, "Kante", then both back to 0.
klikan_edge() {
  [[ "$2" -gt 0 ]] && click "$1" 384 166 1 "$2"
  [[ "$3" -gt 0 ]] && click "$1" 496 166 1 "$3"
  click "$1" 488 140
  [[ "$2" -gt 0 ]] && click "$1" 384 178 1 "$2"
  [[ "$3" -gt 0 ]] && click "$1" 496 178 1 "$3"
  return 0
}

# A graph built by hand whose largest clique, 3-4-5-6, the greedy search misses;
# "Beantworten!" with k = 4 says "Nein". Also writes the main window with that
# clique chosen in the exact solution and marked.
shot_exact-window() {
  start klikan
  local main exact
  main="$(window "Cliquen-Problem")"
  click "$main" 40 172 # "Graph erstellen: max. 15 Knoten"
  klikan_node_after "$main" 0
  for _ in 1 2 3 4 5 6; do klikan_node_after "$main" 1; done
  click "$main" 352 140 # "DelPos" opens the edge tools
  klikan_edge "$main" 0 4
  klikan_edge "$main" 0 6
  klikan_edge "$main" 1 2
  klikan_edge "$main" 1 3
  klikan_edge "$main" 1 5
  klikan_edge "$main" 3 4
  klikan_edge "$main" 3 5
  klikan_edge "$main" 3 6
  klikan_edge "$main" 4 5
  klikan_edge "$main" 4 6
  klikan_edge "$main" 5 6
  click "$main" 990 392     # "Berechnen!"
  click "$main" 916 168 1 3 # k up to 4
  click "$main" 990 224     # "Beantworten!": "Nein"
  click "$main" 300 450 3   # the drawing's context menu
  xdotool mousemove_relative 40 12
  xdotool click 1 # "Exakte Lösung …"
  settle
  exact="$(window "Cliquen-Problem: Exakte Lösung")"
  click "$exact" 60 68 # "(3-4-5-6)  fehlt in der Liste"
  save "$exact" exact-window
  save "$main" klikan-exact-mark
}

# Example graph 1 and the nodes 0, 1, 2 and 4 clicked on the drawing: two edges
# are missing. Also writes the main window with the set and its gaps marked.
shot_check-window() {
  start klikan
  local main check
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" c # "Clique prüfen …"
  check="$(window "Cliquen-Problem: Clique prüfen")"
  click "$main" 206 310 # node 0
  click "$main" 307 310 # node 1
  click "$main" 408 310 # node 2
  click "$main" 307 400 # node 4
  save "$check" check-window
  save "$main" klikan-check-mark
}

# Also writes the main window with the replay's clique and candidate marked, and
# the file that "Bild speichern …" of the replay's menu saves.
shot_search-replay-window() {
  start klikan
  local main replay
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" Down Down Return # "Suche Schritt für Schritt …"
  replay="$(window "Cliquen-Problem: Suche Schritt für Schritt")"
  click "$replay" 216 452 # "Bis zur nächsten Clique": 8 is not joined to 0, (0-1-3-4) recorded
  save "$replay" search-replay-window
  save "$main" klikan-replay-mark
  click "$replay" 500 30 3   # the window's context menu
  keys "$replay" Down Return # "Bild speichern …"
  handout search-replay-saved
}

# updown WINDOW X Y FROM TO: steps the spinner whose up arrow is at (X, Y) from FROM to TO.
updown() {
  if [[ "$5" -gt "$4" ]]; then
    click "$1" "$2" "$3" 1 $(($5 - $4))
  elif [[ "$5" -lt "$4" ]]; then
    click "$1" "$2" $(($3 + 13)) 1 $(($4 - $5))
  fi
  return 0
}

# A graph of six nodes whose 4-clique {2, 3, 4, 5} every pass in the list's order
# misses, built in the build mode; then the replay with 0 and 1 dragged to the end.
shot_search-replay-order() {
  start klikan
  local main replay position=0 first=0 second=0 place a b
  main="$(window "Cliquen-Problem")"
  click "$main" 40 172 # "Graph erstellen: max. 15 Knoten"
  for place in 1 3 6 8 11 13; do
    updown "$main" 456 102 "$position" "$place" # the position
    position=$place
    click "$main" 520 108 # "Knoten"
  done
  click "$main" 352 140 # "DelPos"
  for edge in 0-2 0-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5 0-1; do
    a=${edge%-*}
    b=${edge#*-}
    updown "$main" 384 166 "$first" "$a"
    updown "$main" 496 166 "$second" "$b"
    first=$a
    second=$b
    click "$main" 488 140 # "Kante"
  done
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" Down Down Return # "Suche Schritt für Schritt …"
  replay="$(window "Cliquen-Problem: Suche Schritt für Schritt")"
  click "$replay" 208 370 # "Reihenfolge"
  keys "$replay" Down Down Return # "von Hand"
  for _ in 1 2; do
    xdotool mousemove --window "$replay" 333 370 mousedown 1
    xdotool mousemove --window "$replay" 400 370 sleep 0.2 mousemove --window "$replay" 610 370
    xdotool sleep 0.2 mouseup 1
    settle
  done
  click "$replay" 388 452 # "Bis zum Ende": (2-3-4-5) recorded, and the note of the larger clique
  save "$replay" search-replay-order
}

shot_exact-replay-window() {
  start klikan
  local main exact
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" x # "Exakte Suche Schritt für Schritt …"
  exact="$(window "Cliquen-Problem: Exakte Suche Schritt für Schritt")"
  click "$exact" 216 452 1 2 # "Bis zur nächsten Clique", twice: (0-1-3-4), (2-4-5)
  click "$exact" 64 452 1 5   # "Schritt": {4, 5}, which the excluded 2 extends
  save "$exact" exact-replay-window
}

# Also writes the main window with the graph built and the clique found exactly marked.
shot_reduction-window() {
  start klikan
  local main reduction
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" r # "Reduktion: Formel → Graph …"
  reduction="$(window "Cliquen-Problem: Reduktion")"
  click "$reduction" 76 132  # "Graph bauen" on the formula it offers
  click "$reduction" 96 356  # "Größte Clique exakt": the assignment read back
  save "$reduction" reduction-window
  save "$main" klikan-reduction-graph
}

shot_work-growth-window() {
  start klikan
  local main growth
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" w # "Wie wächst der Aufwand? …"
  growth="$(window "Cliquen-Problem: Wie wächst der Aufwand\\?")" # a pattern: "?" escaped
  click "$growth" 818 30 # "Start": n = 5 to 100, 20 graphs each, p = 0.5
  sleep 10 # the whole run takes a few seconds
  save "$growth" work-growth-window
}

# p = 0.9: the range ends at n = 60, and the exact listing's calls overtake the greedy tests.
shot_work-growth-dense() {
  start klikan
  local main growth
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" w # "Wie wächst der Aufwand? …"
  growth="$(window "Cliquen-Problem: Wie wächst der Aufwand\\?")"
  click "$growth" 277 54 1 8 # p up from 0.50 to 0.90
  click "$growth" 818 30     # "Start"
  sleep 15
  save "$growth" work-growth-dense
}

# klikbau: "Position" up by COUNT, then "Knoten".
klikbau_node_after() {
  [[ "$2" -gt 0 ]] && click "$1" 752 102 1 "$2"
  click "$1" 827 108
}

# klikbau: sets v1 and v2 up by COUNT1 and COUNT2 from 0, "Kante", then both back to 0.
klikbau_edge() {
  [[ "$2" -gt 0 ]] && click "$1" 688 222 1 "$2"
  [[ "$3" -gt 0 ]] && click "$1" 832 222 1 "$3"
  click "$1" 734 268
  [[ "$2" -gt 0 ]] && click "$1" 688 234 1 "$2"
  [[ "$3" -gt 0 ]] && click "$1" 832 234 1 "$3"
  return 0
}

shot_klikbau() {
  start klikbau
  local builder
  builder="$(window "Cliquen-Problem: Graphen erstellen")"
  # Nodes 0 to 4 at positions 1, 5, 7, 9 and 12.
  klikbau_node_after "$builder" 1
  klikbau_node_after "$builder" 4
  klikbau_node_after "$builder" 2
  klikbau_node_after "$builder" 2
  klikbau_node_after "$builder" 3
  click "$builder" 827 156 # "Löschen" clears the free positions and opens the edge tools
  klikbau_edge "$builder" 0 1
  klikbau_edge "$builder" 0 2
  klikbau_edge "$builder" 1 2
  klikbau_edge "$builder" 2 3
  klikbau_edge "$builder" 2 4
  klikbau_edge "$builder" 3 4
  save "$builder" klikbau
}

# klikbau's drawing menu, "Graph erzeugen", "Zufallsgraph G(n, p) …"; the
# entries before it are disabled on an empty grid and skipped by the keys.
shot_generator-dialog() {
  start klikbau
  local builder dialog
  builder="$(window "Cliquen-Problem: Graphen erstellen")"
  click "$builder" 300 200 3 # the drawing's context menu
  keys "$builder" Down Right Down Down Down Down Return
  dialog="$(window "Cliquen-Problem: Zufallsgraph G\(n, p\)")"
  save "$dialog" generator-dialog
}

# klikbau's drawing menu, "Graph erzeugen", the generator DOWNS entries below the
# first, its dialog accepted with n = 5: the drawing that search chose.
generated() {
  start klikbau
  local builder dialog
  builder="$(window "Cliquen-Problem: Graphen erstellen")"
  click "$builder" 300 200 3 # the drawing's context menu
  keys "$builder" Down Right
  [[ "$1" -gt 0 ]] && keys "$builder" $(printf 'Down %.0s' $(seq "$1"))
  keys "$builder" Return
  dialog="$(window "Cliquen-Problem: $2")"
  if [[ -n "${4:-}" ]]; then # n typed into the first field
    keys "$dialog" ctrl+a
    xdotool type --delay 20 "$4"
  fi
  keys "$dialog" Return
  save "$builder" "$3"
}

# K7: the grid cannot show it clean, so the menu shows it on a circle as well.
shot_generated-complete-circle() {
  generated 0 "Vollständiger Graph" generated-complete-circle 7
  save "$(window "Cliquen-Problem: Graph im Kreis")" generated-complete-circle
}

shot_generated-complete() {
  generated 0 "Vollständiger Graph" generated-complete
}

shot_generated-star() {
  generated 3 "Stern" generated-star
}

shot_generated-cycle() {
  generated 1 "Kreis" generated-cycle
}

# reduction_of FORMULA: klikan's "Reduktion" window builds the graph of the formula typed in.
reduction_of() {
  local main reduction
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  keys "$main" r # "Reduktion: Formel → Graph …"
  reduction="$(window "Cliquen-Problem: Reduktion")"
  click "$reduction" 200 50 # the formula
  keys "$reduction" ctrl+a
  xdotool type --delay 20 "$1"
  keys "$reduction" Return # "Graph bauen"
}

# (a ∨ b) ∧ (a ∨ ¬b) ∧ (¬a ∨ b) ∧ (¬a ∨ ¬b): no literal seen joined to its negation.
shot_reduction-four-clauses() {
  start klikan
  reduction_of "(a | b) & (a | !b) & (!a | b) & (!a | !b)"
  save "$(window "Cliquen-Problem")" reduction-four-clauses
}

# Five clauses of three literals fill the grid; the reduction draws them on a circle of its own.
shot_reduction-circle() {
  start klikan
  reduction_of "(a|!b|c) & (!a|b|!c) & (a|b|!c) & (!a|!b|c) & (a|!b|!c)"
  save "$(window "Cliquen-Problem: Graph der Formel")" reduction-circle
}

# The marked clique of klikan-marked-clique, saved by "Bild speichern …" as a PNG
# at print resolution; that file is the picture.
shot_klikan-saved-clique() {
  start klikan
  local main
  main="$(window "Cliquen-Problem")"
  click "$main" 990 392     # "Berechnen!"
  click "$main" 916 168 1 3 # k up to 4
  click "$main" 990 224     # "Beantworten!": "Ja", its evidence chosen and marked
  click "$main" 300 450 3   # the drawing's context menu
  keys "$main" Up Up Return # "Bild speichern …", above "Drucken …" at the end
  handout klikan-saved-clique
}

# The complete 5-partite graph made from the exact window's own menu, and its
# list saved by "Bild speichern …" as a PNG; that file is the picture.
shot_exact-list-saved() {
  start klikan
  local main exact dialog
  main="$(window "Cliquen-Problem")"
  click "$main" 300 450 3 # the drawing's context menu
  xdotool mousemove_relative 40 12
  xdotool click 1 # "Exakte Lösung …"
  settle
  exact="$(window "Cliquen-Problem: Exakte Lösung")"
  click "$exact" 116 158 3 # the list's context menu
  keys "$exact" Down Down Down Down Right Down Down Down Down Down Return # "Vollständig k-partit …"
  dialog="$(window "Cliquen-Problem: Vollständig k-partit")"
  keys "$dialog" Return # 5 parts of 3
  click "$exact" 116 158 3
  keys "$exact" Down Return # "Bild speichern …"
  handout exact-list-saved
}

# open_entry MAIN KEY: opens the window of the drawing's menu with this access key.
open_entry() {
  click "$1" 300 450 3 # the drawing's context menu
  keys "$1" "$2"
}

shot_lesson-station-1() {
  start klikan
  local main lesson
  main="$(window "Cliquen-Problem")"
  open_entry "$main" l # "Lehrpfad …"
  lesson="$(window "Cliquen-Problem: Lehrpfad")"
  click "$lesson" 81 197 # "Station einrichten": example graph 1 and "Clique prüfen …"
  window "Cliquen-Problem: Clique prüfen" >/dev/null
  click "$main" 206 310 # node 0
  click "$main" 307 310 # node 1
  click "$main" 307 400 # node 4
  click "$lesson" 911 89 # "Markierte übernehmen"
  click "$lesson" 624 117 # "Prüfen"
  save "$lesson" lesson-station-1
}

# The whole screen: the lesson, the main window with the ready graph, and the
# replay stopped where the search loses the clique of four.
shot_lesson-station-3() {
  start klikan
  local main lesson
  main="$(window "Cliquen-Problem")"
  open_entry "$main" l # "Lehrpfad …"
  lesson="$(window "Cliquen-Problem: Lehrpfad")"
  click "$lesson" 89 25 # station 3
  click "$lesson" 81 197 # "Station einrichten"
  window "Cliquen-Problem: Suche Schritt für Schritt" >/dev/null
  save_screen lesson-station-3
}

# Both pages of the worksheet of seed 4711 side by side, as the PDF shows them.
shot_worksheet() {
  start klikan
  local main sheet saved
  main="$(window "Cliquen-Problem")"
  open_entry "$main" a # "Arbeitsblatt …"
  sheet="$(window "Cliquen-Problem: Arbeitsblatt")"
  click "$sheet" 133 53 # "Startwert"
  keys "$sheet" ctrl+a
  xdotool type --delay 20 4711
  click "$sheet" 76 244 # "Als PDF speichern …"
  saved="$(window "Speichern unter")"
  keys "$saved" ctrl+a
  xdotool type --delay 20 "$work/worksheet.pdf"
  keys "$saved" Return
  for _ in $(seq 50); do
    [[ -s "$work/worksheet.pdf" ]] && break
    sleep 0.1
  done
  pdftoppm -png -r 60 "$work/worksheet.pdf" "$work/worksheet"
  convert "$work/worksheet-1.png" "$work/worksheet-2.png" -bordercolor gray -border 2 +append \
    -strip "$docs/worksheet.png"
  echo "docs/worksheet.png"
}

# --- running them ------------------------------------------------------------

"$root/scripts/build.sh" default >/dev/null

work="$(mktemp -d)"
chmod 700 "$work"
xvfb_pids=()
cleanup() {
  [[ -n "${program_pid:-}" ]] && stop
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$main_screen"

main_display="$DISPLAY"
export XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
xdotool mousemove 0 0

for name in "${@:-${SHOTS[@]}}"; do
  if ! declare -F "shot_$name" >/dev/null; then
    echo "no shot \"$name\"; the shots are: ${SHOTS[*]}" >&2
    exit 1
  fi
  "shot_$name"
  stop
  if [[ "$DISPLAY" != "$main_display" ]]; then
    kill "${xvfb_pids[-1]}"
    unset 'xvfb_pids[-1]'
    export DISPLAY="$main_display"
  fi
done
