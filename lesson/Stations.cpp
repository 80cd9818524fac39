// SPDX-License-Identifier: MIT
#include "Stations.h"

namespace lesson {

// Holds the lesson's content as data: the stations in teaching order, each with its text, one task
// and the set-up its button applies. AnswerKindOf reduces a task's kind to the form its answer
// takes, so that nodes, numbers and yes-or-no replies can be told apart without knowing the single
// task. Nothing here computes an answer; a task carries only its kind and a size, and what is
// right follows from these and, for some kinds, from the graph.
AnswerKind AnswerKindOf(TaskKind kind) {
  switch (kind) {
    case TaskKind::CliqueOfSize:
      return AnswerKind::Nodes;
    case TaskKind::FormulaSatisfiable:
    case TaskKind::CliqueOfAtLeast:
      return AnswerKind::YesNo;
    // These kinds leave the switch and share the return below it. With no default label, a
    // compiler that warns about unhandled enumerators can point here when a kind is added.
    case TaskKind::RecordedCount:
    case TaskKind::LargestSize:
    case TaskKind::PairsToCheck:
    case TaskKind::Subsets:
      break;
  }
  return AnswerKind::Number;
}

// The list is built on the first call and lives until the program ends, so callers may keep
// references to its stations. The order is the order of the lesson: the texts build on each other,
// from what a clique is, through the trap, to why the problem is hard.
const std::vector<Station>& Stations() {
  using enum LessonWindow;
  // Fields a set-up leaves out keep the defaults of SetUp: k = 1, no search, no answer. Both
  // set-ups that ask for an answer also ask for the search, because the answer reads the list the
  // search leaves. On the trap graph they use k = 4, the size at which the two ways disagree: the
  // greedy list stops at 3 nodes while 3-5-6-7 has 4. A task's size is 0 where the graph alone
  // gives the number; otherwise it enters the answer, as in 5·4/2 = 10 pairs for 5 nodes or 2^10 =
  // 1024 subsets for 10. The formula task's 3 is its number of clauses.
  static const std::vector<Station> stations{
      {"Was ist eine Clique?",
       "Ein Graph besteht aus Knoten und Kanten. Eine Clique ist eine Gruppe von Knoten, in der "
       "jeder mit jedem durch eine Kante verbunden ist: wie eine Clique in der Klasse, in der "
       "sich alle gegenseitig kennen. Drei Knoten sind eine Clique, wenn sie ein Dreieck bilden.",
       {"Drei Knoten anklicken, die eine Clique bilden.", TaskKind::CliqueOfSize, 3,
        "Tipp: „Clique prüfen“ zeigt gestrichelt, welche Kante fehlt."},
       {.graph = LessonGraph::Example1, .windows = {CliqueCheck}}},
      {"Die gierige Suche",
       "„Berechnen!“ sucht gierig: Die Suche beginnt bei jedem Knoten einmal und nimmt der Reihe "
       "nach jeden Knoten dazu, der mit allen bisherigen verbunden ist. Ist kein Kandidat mehr "
       "übrig, notiert sie die Clique, nimmt den zuletzt dazugekommenen Knoten wieder heraus und "
       "sucht weiter. Das geht schnell, aber was sie zuerst nimmt, bestimmt alles Weitere.",
       {"Wie viele Cliquen notiert die Suche auf diesem Graphen?", TaskKind::RecordedCount, 0,
        "Tipp: „Zum Ende“ im Fenster „Suche Schritt für Schritt“ und dann die notierten Cliquen "
        "zählen."},
       {.graph = LessonGraph::Example2, .windows = {SearchReplay}}},
      {"Wo die gierige Suche scheitert",
       "Dieser Graph hat eine Clique mit 4 Knoten, aber die gierige Suche findet höchstens 3. "
       "Die Schritt-Ansicht hält an der Stelle an, an der die große Clique verloren geht: Wer "
       "zuerst den falschen Knoten nimmt, kommt nicht mehr zurück.",
       {"Die Clique mit 4 Knoten anklicken, die die Suche übersieht.", TaskKind::CliqueOfSize, 4,
        "Tipp: Die vier Knoten hängen eng zusammen; jeder hat drei Kanten zu den anderen."},
       {.graph = LessonGraph::Trap,
        .search = true,
        .windows = {SearchReplay},
        .toDecidingStep = true}},
      {"Die exakte Antwort",
       "Um sicher die größte Clique zu finden, muss man alle maximalen Cliquen durchgehen. Das "
       "Fenster „Exakte Lösung“ listet sie alle auf und sagt in eigenen Zeilen, wo die Liste der "
       "gierigen Suche zu kurz greift und was das für die Frage nach k bedeutet.",
       {"Wie viele Knoten hat die größte Clique wirklich?", TaskKind::LargestSize, 0,
        "Tipp: Die erste Zeile unter der Liste im Fenster „Exakte Lösung“ nennt die Größe."},
       {.graph = LessonGraph::Trap,
        .k = 4,
        .search = true,
        .answer = true,
        .windows = {ExactSolution}}},
      {"Prüfen ist leicht, Finden ist schwer",
       "Ob gewählte Knoten eine Clique sind, ist schnell geprüft: Bei k Knoten braucht man "
       "k·(k−1)/2 Tests, einen für jedes Paar. Eine Clique zu finden ist viel mühsamer: Die "
       "exakte Suche zeigt ihren Aufwand, und der wächst viel schneller als die Zahl der Tests.",
       {"Wie viele Paare muss man prüfen, um zu wissen, ob 5 Knoten eine Clique sind?",
        TaskKind::PairsToCheck, 5,
        "Tipp: Jeder der 5 Knoten bildet mit jedem anderen ein Paar; jedes Paar zählt nur einmal."},
       {.graph = LessonGraph::Trap, .windows = {CliqueCheck, ExactReplay}}},
      {"Von der Formel zum Graphen",
       "Aus einer Formel wird ein Graph: ein Knoten für jedes Literal, Kanten zwischen Literalen "
       "verschiedener Klauseln, die sich nicht widersprechen. Die Formel ist genau dann "
       "erfüllbar, wenn der Graph eine Clique mit einem Knoten pro Klausel hat. Das beweist: Wer "
       "Cliquen schnell findet, löst auch SAT schnell. Also ist das Cliquen-Problem mindestens "
       "so schwer wie SAT.",
       {"Hat dieser Graph eine Clique mit 3 Knoten, einen aus jeder Klausel?",
        TaskKind::FormulaSatisfiable, 3,
        "Tipp: Eine Belegung von a und b suchen, die alle drei Klauseln wahr macht."},
       {.graph = LessonGraph::Formula, .windows = {Reduction}}},
      {"Wie wächst der Aufwand?",
       "Wer einfach alle Teilmengen der Knoten prüft, hat bei jedem weiteren Knoten doppelt so "
       "viel zu tun. Das Diagramm zählt für alle drei Wege dasselbe, die Verbindungstests, und "
       "zeigt, wie die Arbeit der gierigen Suche, der exakten Suche und des Prüfens aller "
       "Teilmengen mit der Zahl der Knoten wächst.",
       {"Wie viele Teilmengen haben 10 Knoten?", TaskKind::Subsets, 10,
        "Tipp: Jeder Knoten ist dabei oder nicht; das sind zehnmal zwei Möglichkeiten."},
       {.graph = LessonGraph::Trap, .windows = {WorkGrowth}}},
      {"Zusammenfassung",
       "Eine Lösung zu prüfen geht schnell. Eine zu finden kann so lange dauern wie das Prüfen "
       "aller Teilmengen, und niemand kennt einen Weg, der bei jedem Graphen schnell ist. Weil "
       "sich SAT und viele andere schwere Probleme auf Cliquen zurückführen lassen, heißt das "
       "Cliquen-Problem NP-schwer.",
       {"Gibt es in diesem Graphen eine Clique mit mindestens 4 Knoten?", TaskKind::CliqueOfAtLeast,
        4,
        "Tipp: „Existenz:“ im Hauptfenster liest nur die Liste der gierigen Suche. Was sagt "
        "„Exakte Lösung“?"},
       {.graph = LessonGraph::Trap,
        .k = 4,
        .search = true,
        .answer = true,
        .windows = {ExactSolution}}},
  };
  // The guide's line for the lesson states the number of stations in words, so adding or removing
  // one here means changing that text too.
  return stations;
}

}  // namespace lesson
