// SPDX-License-Identifier: MIT
#include "lesson/Worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using lesson::WorksheetTask;

// Pins the worksheets made from a seed: the graph, the German task texts and the computed
// solutions. MakeWorksheet turns seed, node count and task list into a sheet, while
// WorksheetProblem judges such a request separately. The order of this list is the order in which
// the tasks are printed, and later tests use it to index them.
const std::vector<WorksheetTask> AllTasks{WorksheetTask::FindClique, WorksheetTask::IsClique,
                                          WorksheetTask::GreedyFromZero,
                                          WorksheetTask::PairsToCheck, WorksheetTask::Formula};

TEST(Worksheet, HoldsTheTasksOfItsSeedAndTheirComputedAnswers) {
  const lesson::Worksheet sheet =
      lesson::MakeWorksheet({.seed = 4711, .nodes = 8, .tasks = AllTasks});
  // These 19 of the 28 possible edges fix how a seed becomes a graph. If that changes, a seed
  // already noted on a printed sheet gives another sheet.
  EXPECT_EQ(
      sheet.graph.store.EdgeList,
      (platform::TextList{"0-1", "0-2", "0-3", "0-5", "0-6", "1-2", "1-3", "1-4", "1-5", "1-7",
                          "2-5", "2-6", "3-6", "3-7", "4-5", "4-6", "4-7", "5-6", "5-7"}));
  EXPECT_EQ(sheet.heading,
            (std::vector<std::string>{"Arbeitsblatt: Cliquen (Startwert 4711)",
                                      "Ein Zufallsgraph mit 8 Knoten; jede Kante ist mit "
                                      "Wahrscheinlichkeit 1/2 da."}));
  EXPECT_EQ(sheet.tasks,
            (std::vector<std::string>{
                "1. Finde eine Clique mit 4 Knoten.", "2. Sind die Knoten 2, 5 und 7 eine Clique?",
                "3. Welche Cliquen notiert „Berechnen!“ mit dem Startknoten 0, in welcher "
                "Reihenfolge?",
                "4. Wie viele Knotenpaare muss man prüfen, um zu wissen, ob 5 Knoten eine "
                "Clique sind?",
                "5. Mache aus (b ∨ ¬c) ∧ (a ∨ ¬b) ∧ (a ∨ ¬c) einen Graphen: ein Knoten je "
                "Literal, eine Kante zwischen Literalen verschiedener Klauseln, die sich nicht "
                "widersprechen. Hat er eine Clique mit 3 Knoten?"}));
  EXPECT_EQ(sheet.solutionHeading,
            (std::vector<std::string>{"Lösungen", "Arbeitsblatt: Cliquen (Startwert 4711)"}));
  // The answers follow from the edges above. 2-5 and 5-7 are there but 2-7 is not. From 0 the
  // search takes 1, 2 and 5, passing over 3 because 2-3 is missing. The formula gives 3·4 = 12
  // pairs across clauses, less the one between b and ¬b, hence 11 edges.
  EXPECT_EQ(sheet.solutions,
            (std::vector<std::string>{
                "1. Zum Beispiel (0-1-2-5). Keine Clique hat mehr als 4 Knoten.",
                "2. Nein: es fehlt die Kante 2-7.", "3. (0-1-2-5), (0-1-2), (0-1-3), (0-1).",
                "4. 10, eins für jedes Paar: 5·4/2.",
                "5. Der Graph hat 6 Knoten und 11 Kanten. Ja: a = falsch, b = falsch, c = falsch "
                "macht jede Klausel wahr; aus jeder Klausel ein wahres Literal ist die Clique."}));
}

TEST(Worksheet, TheSameSeedGivesTheSameSheetAndATaskKeepsItsTextBesideOthers) {
  const lesson::Worksheet all =
      lesson::MakeWorksheet({.seed = 4711, .nodes = 8, .tasks = AllTasks});
  const lesson::Worksheet again =
      lesson::MakeWorksheet({.seed = 4711, .nodes = 8, .tasks = AllTasks});
  EXPECT_TRUE(graph::SameGraph(all.graph, again.graph));
  EXPECT_EQ(all.tasks, again.tasks);
  EXPECT_EQ(all.solutions, again.solutions);
  // The tasks are asked for out of order on purpose: the sheet puts them back into its own order
  // and numbers them from 1.
  const lesson::Worksheet three = lesson::MakeWorksheet(
      {.seed = 4711,
       .nodes = 8,
       .tasks = {WorksheetTask::Formula, WorksheetTask::IsClique, WorksheetTask::PairsToCheck}});
  // Cutting two characters takes off the old number and its dot, which works while numbers have
  // one digit. Task 2 of the full sheet becomes task 1 here with the same wording.
  EXPECT_EQ(three.tasks,
            (std::vector<std::string>{"1." + all.tasks[1].substr(2), "2." + all.tasks[3].substr(2),
                                      "3." + all.tasks[4].substr(2)}));
  const lesson::Worksheet other =
      lesson::MakeWorksheet({.seed = 4712, .nodes = 8, .tasks = AllTasks});
  EXPECT_NE(other.graph.store.EdgeList, all.graph.store.EdgeList);
}

TEST(Worksheet, AsksForFiveToTwelveNodesAndThreeTasksAtLeast) {
  const std::vector<WorksheetTask> three{WorksheetTask::FindClique, WorksheetTask::IsClique,
                                         WorksheetTask::Formula};
  struct Case {
    int nodes;
    std::vector<WorksheetTask> tasks;
    // Empty means the request is accepted.
    std::optional<std::string> problem;
  };
  // Both ends of the node range are tried with the first value beyond each. The last row lists
  // three tasks but only two different ones, so a repeated task does not count towards the three.
  const std::vector<Case> cases{
      {5, three, std::nullopt},
      {12, AllTasks, std::nullopt},
      {4, three, "Das Blatt hat 5 bis 12 Knoten."},
      {13, three, "Das Blatt hat 5 bis 12 Knoten."},
      {8,
       {WorksheetTask::FindClique, WorksheetTask::IsClique},
       "Bitte drei bis fünf Aufgaben wählen."},
      {8,
       {WorksheetTask::FindClique, WorksheetTask::FindClique, WorksheetTask::IsClique},
       "Bitte drei bis fünf Aufgaben wählen."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lesson::WorksheetProblem({.seed = 1, .nodes = c.nodes, .tasks = c.tasks}), c.problem)
        << c.nodes << " nodes, " << c.tasks.size() << " tasks";
  }
}

// With this seed 1 to 4 are joined except for 1-2, and 0 has no edge at all. The sheet is made
// with a single task, fewer than WorksheetProblem accepts, so making a sheet does not itself
// enforce that rule.
TEST(Worksheet, SaysWhenTheSearchDeletesNodeZero) {
  const lesson::Worksheet sheet =
      lesson::MakeWorksheet({.seed = 14, .nodes = 5, .tasks = {WorksheetTask::GreedyFromZero}});
  EXPECT_EQ(sheet.graph.store.EdgeList.Lines(),
            (std::vector<std::string>{"1-3", "1-4", "2-3", "2-4", "3-4"}));
  EXPECT_EQ(sheet.solutions,
            (std::vector<std::string>{"1. Keine: 0 hat keine Kante und wird vorab gestrichen."}));
}

}  // namespace
