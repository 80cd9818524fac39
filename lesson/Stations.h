// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace lesson {

// The graph a station puts on the drawing.
enum class LessonGraph { Example1, Example2, Trap, Formula };

// The windows of the context menu a station opens.
enum class LessonWindow {
  ExactSolution,
  SearchReplay,
  ExactReplay,
  CliqueCheck,
  Reduction,
  WorkGrowth
};

// What a station's button does to the program, in this order: the graph, the
// k of the main window, "Berechnen!", "Beantworten!", then the windows.
struct SetUp {
  LessonGraph graph = LessonGraph::Example1;
  int k = 1;
  bool search = false;
  bool answer = false;
  std::vector<LessonWindow> windows;
  // The replay of the search waits at the step where it loses the largest clique.
  bool toDecidingStep = false;
};

// How a task is answered, and what the program checks the answer against.
enum class TaskKind {
  CliqueOfSize,        // nodes chosen: a clique of exactly size nodes
  RecordedCount,       // a number: how many texts the search records on the graph
  LargestSize,         // a number: the size of the graph's largest clique
  PairsToCheck,        // a number: the edges a check of size nodes tests
  FormulaSatisfiable,  // yes or no: does the station's formula have a satisfying choice
  Subsets,             // a number: how many subsets size nodes have
  CliqueOfAtLeast,     // yes or no: has the graph a clique of at least size nodes
};

enum class AnswerKind { Nodes, Number, YesNo };
AnswerKind AnswerKindOf(TaskKind kind);

struct Task {
  std::string question;
  TaskKind kind = TaskKind::CliqueOfSize;
  int size = 0;
  // Shown after a wrong answer.
  std::string hint;
};

struct Station {
  std::string title;
  std::string text;
  Task task;
  SetUp setUp;
};

// The formula of the station on the reduction.
inline constexpr const char* StationFormula = "(a ∨ b) ∧ (¬a ∨ b) ∧ (a ∨ ¬b)";

const std::vector<Station>& Stations();

}  // namespace lesson
