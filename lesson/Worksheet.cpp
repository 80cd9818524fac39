// SPDX-License-Identifier: MIT
#include "Worksheet.h"

#include <algorithm>
#include <array>

#include "CircleDrawing.h"
#include "cliques/CliqueCheck.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "cliques/SearchRecording.h"
#include "graph/Generators.h"
#include "graph/GraphText.h"
#include "platform/Random.h"
#include "reduction/FormulaGraph.h"
#include "reduction/TruthTable.h"

namespace lesson {

namespace {

// Makes a worksheet and its solutions from a seed, a node count and a choice of tasks.
// MakeWorksheet generates the graph, draws it on a circle, reads it once into an IdGraph and then
// calls one helper for each chosen kind; each helper returns question and solution together as a
// TaskText. Solutions come from the same clique, search and formula code that the rest of the
// program uses. The settings are not checked while the sheet is made, so WorksheetProblem has to
// be asked first.
struct TaskText {
  std::string task;
  std::string solution;
};

// The separator goes before each name but the first, and the last name gets its own: 1, 2, 3 with
// " und " gives "1, 2 und 3". One name stands alone, and no names give an empty text.
std::string ListedNames(const std::vector<std::string>& names, const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? last : ", ";
    text += names[i];
  }
  return text;
}

// Entry 0 can serve as the example because the list puts the largest cliques first.
TaskText FindClique(const cliques::MaximalCliqueList& cliques) {
  const std::size_t largest = cliques.LargestSize();
  return {"Finde eine Clique mit " + std::to_string(largest) + " Knoten.",
          "Zum Beispiel " + cliques.Text(0) + ". Keine Clique hat mehr als " +
              std::to_string(largest) + " Knoten."};
}

// Half the sheets ask about a triangle of the graph, so the answer is not always no.
TaskText IsClique(const cliques::IdGraph& graph, platform::Random& random) {
  const auto n = static_cast<std::uint32_t>(graph.names.size());
  std::vector<std::array<std::size_t, 3>> triangles;
  // Keeping a < b < c finds each triangle once, with its members already in ascending order.
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = a + 1; b < n; ++b) {
      for (std::size_t c = b + 1; c < n; ++c) {
        if (graph.neighbours[a].Has(b) && graph.neighbours[a].Has(c) &&
            graph.neighbours[b].Has(c)) {
          triangles.push_back({a, b, c});
        }
      }
    }
  }
  std::vector<std::size_t> members;
  // The coin is tossed before the list is looked at, so a graph without triangles uses up the same
  // draw and falls through to a free choice.
  if (random.Below(2) == 1 && !triangles.empty()) {
    const auto& triangle = triangles[random.Below(static_cast<std::uint32_t>(triangles.size()))];
    members.assign(triangle.begin(), triangle.end());
  } else {
    // A node drawn twice is thrown away and drawn again, so this ends only if the graph has at
    // least three nodes; the fewest a worksheet allows is five.
    while (members.size() < 3) {
      const std::size_t node = random.Below(n);
      if (std::find(members.begin(), members.end(), node) == members.end()) members.push_back(node);
    }
    std::sort(members.begin(), members.end());
  }
  std::vector<std::string> names;
  for (const std::size_t member : members) names.push_back(graph.names[member]);
  // The solution rests on this check and not on the branch taken above, since three freely drawn
  // nodes may happen to form a triangle too.
  const cliques::CliqueCheck check = cliques::CheckClique(graph, members);
  std::string solution = "Ja: je zwei der Knoten sind verbunden.";
  if (!check.IsClique()) {
    std::vector<std::string> missing;
    for (const auto& [a, b] : check.missingEdges) {
      missing.push_back(graph.names[a] + "-" + graph.names[b]);
    }
    solution = std::string(missing.size() == 1 ? "Nein: es fehlt die Kante "
                                               : "Nein: es fehlen die Kanten ") +
               ListedNames(missing, " und ") + ".";
  }
  return {"Sind die Knoten " + ListedNames(names, " und ") + " eine Clique?", solution};
}

TaskText GreedyFromZero(const graph::GraphStore& built) {
  graph::AnalysisStore store;
  store.NodeList = built.NodeList;
  store.EdgeList = built.EdgeList;
  const cliques::SearchRecording recording = cliques::RecordSearch(store);
  const std::string task =
      "Welche Cliquen notiert „Berechnen!“ mit dem Startknoten 0, in welcher Reihenfolge?";
  // The search's own node list is asked, not the graph's: a node without edges is struck out
  // before the search starts and has no round to report.
  const int start = recording.Nodes().IndexOf("0");
  if (start < 0) return {task, "Keine: 0 hat keine Kante und wird vorab gestrichen."};
  std::size_t first = 0;
  std::size_t last = 0;
  // recordedAfter is the running count of recorded cliques, and the rounds come in start order.
  // The last value before this round and the last one within it therefore enclose its cliques:
  // counts of 2 and 5 mean entries 2, 3 and 4. For the first start, first stays 0.
  for (const cliques::SearchStep& step : recording.Steps()) {
    if (step.start < static_cast<std::uint32_t>(start)) first = step.recordedAfter;
    if (step.start == static_cast<std::uint32_t>(start)) last = step.recordedAfter;
  }
  std::vector<std::string> texts;
  for (std::size_t i = first; i < last; ++i) texts.push_back(recording.RecordedText(i));
  return {task, ListedNames(texts, ", ") + "."};
}

TaskText PairsToCheck(int nodes, platform::Random& random) {
  // The draw gives 4, 5 or 6, capped at the size of the graph, so a sheet with 5 nodes never asks
  // about 6. For k = 6 the answer is 6·5/2 = 15.
  const int k = std::min(nodes, 4 + static_cast<int>(random.Below(3)));
  return {"Wie viele Knotenpaare muss man prüfen, um zu wissen, ob " + std::to_string(k) +
              " Knoten eine Clique sind?",
          std::to_string(k * (k - 1) / 2) + ", eins für jedes Paar: " + std::to_string(k) + "·" +
              std::to_string(k - 1) + "/2."};
}

reduction::CnfFormula RandomFormula(platform::Random& random) {
  const std::array<std::string, 3> variables{"a", "b", "c"};
  reduction::CnfFormula formula;
  for (int clause = 0; clause < 3; ++clause) {
    const std::uint32_t left = random.Below(3);
    // Going one or two places on, modulo 3, always reaches a different variable: from left = 2 it
    // is 0 or 1. No clause therefore holds the same variable twice.
    const std::uint32_t right = (left + 1 + random.Below(2)) % 3;
    // The smaller index goes first, so a clause reads alphabetically. Braced lists are evaluated
    // left to right, which fixes the order of the two draws and keeps the formula the same for a
    // seed.
    formula.clauses.push_back({{variables[std::min(left, right)], random.Below(2) == 1},
                               {variables[std::max(left, right)], random.Below(2) == 1}});
  }
  // Variables are listed in order of first appearance, and one that no clause uses is left out.
  // Clauses starting with b and c, then a and b, give b, c, a.
  for (const reduction::Clause& clause : formula.clauses) {
    for (const reduction::Literal& literal : clause) {
      if (std::find(formula.variables.begin(), formula.variables.end(), literal.variable) ==
          formula.variables.end()) {
        formula.variables.push_back(literal.variable);
      }
    }
  }
  return formula;
}

TaskText Formula(platform::Random& random) {
  const reduction::CnfFormula formula = RandomFormula(random);
  const reduction::FormulaGraph graph = reduction::ReduceToGraph(formula);
  const std::string made = "Der Graph hat " + std::to_string(graph.nodes.size()) + " Knoten und " +
                           std::to_string(graph.edges.size()) + " Kanten. ";
  // The truth table answers the clique question: nodes of one clause are not joined, so a clique
  // of 3 takes one literal from each of the three clauses, and such a clique exists exactly when
  // some assignment satisfies the formula.
  const reduction::AssignmentSearch search = reduction::TryAllAssignments(formula);
  std::string solution = made +
                         "Nein: keine Belegung macht alle Klauseln wahr, also gibt es "
                         "keine solche Clique.";
  if (search.satisfying) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < formula.variables.size(); ++i) {
      // Bit i belongs to formula.variables[i]. With the variables b, c, a the value 5, binary 101,
      // means b true, c false and a true; the sort below then lists them as a, b, c.
      const bool value = ((*search.satisfying >> i) & 1U) != 0;
      values.push_back(formula.variables[i] + " = " + (value ? "wahr" : "falsch"));
    }
    std::sort(values.begin(), values.end());
    solution = made + "Ja: " + ListedNames(values, ", ") +
               " macht jede Klausel wahr; aus jeder Klausel ein wahres Literal ist die Clique.";
  }
  return {"Mache aus " + reduction::FormulaText(formula) +
              " einen Graphen: ein Knoten je Literal, eine Kante zwischen Literalen "
              "verschiedener Klauseln, die sich nicht widersprechen. Hat er eine Clique mit 3 "
              "Knoten?",
          solution};
}

}  // namespace

std::string WorksheetTaskName(WorksheetTask task) {
  switch (task) {
    case WorksheetTask::FindClique:
      return "Eine größte Clique finden";
    case WorksheetTask::IsClique:
      return "Sind diese Knoten eine Clique?";
    case WorksheetTask::GreedyFromZero:
      return "Was notiert die gierige Suche ab Knoten 0?";
    case WorksheetTask::PairsToCheck:
      return "Wie viele Paare prüft der Test?";
    case WorksheetTask::Formula:
      return "Von der Formel zum Graphen";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

std::optional<std::string> WorksheetProblem(const WorksheetSettings& settings) {
  if (settings.nodes < FewestWorksheetNodes || settings.nodes > MostWorksheetNodes) {
    return "Das Blatt hat " + std::to_string(FewestWorksheetNodes) + " bis " +
           std::to_string(MostWorksheetNodes) + " Knoten.";
  }
  // Sorting a copy brings equal kinds together, as std::unique needs, and leaves the settings
  // alone. Only different kinds count: FindClique twice and IsClique once make two, which is too
  // few. No upper limit is tested, because there are only five kinds.
  std::vector<WorksheetTask> tasks = settings.tasks;
  std::sort(tasks.begin(), tasks.end());
  if (std::unique(tasks.begin(), tasks.end()) - tasks.begin() < 3) {
    return "Bitte drei bis fünf Aufgaben wählen.";
  }
  return std::nullopt;
}

Worksheet MakeWorksheet(const WorksheetSettings& settings) {
  graph::EditHistory history(true);
  history.StartOver(graph::Generate(
      graph::GeneratorKind::Random,
      {.nodes = settings.nodes, .percent = WorksheetEdgePercent, .seed = settings.seed}));
  Worksheet sheet{.graph = history.Present(),
                  .heading = {},
                  .tasks = {},
                  .solutionHeading = {},
                  .solutions = {}};
  const graph::GraphStore& store = sheet.graph.store;
  // Replaces the picture that came with the generated graph; the store stays as it was, so the
  // tasks and the drawing speak of the same nodes and edges.
  sheet.graph.picture = CircleDrawing(store);
  const std::string seed = std::to_string(settings.seed);
  sheet.heading = {"Arbeitsblatt: Cliquen (Startwert " + seed + ")",
                   "Ein Zufallsgraph mit " + std::to_string(settings.nodes) +
                       " Knoten; jede Kante ist mit Wahrscheinlichkeit 1/2 da."};
  sheet.solutionHeading = {"Lösungen", "Arbeitsblatt: Cliquen (Startwert " + seed + ")"};
  const cliques::IdGraph graph =
      cliques::ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeList.Count());
  const cliques::MaximalCliqueList cliques(graph);
  std::vector<WorksheetTask> tasks = settings.tasks;
  // The tasks appear in the order of the enumeration, whatever order they were chosen in, and a
  // kind chosen twice appears once.
  std::sort(tasks.begin(), tasks.end());
  tasks.erase(std::unique(tasks.begin(), tasks.end()), tasks.end());
  // Seed 7 gives the kinds the seeds 8 to 12, none of them the graph's own. The enumerator's value
  // goes into the seed, so reordering WorksheetTask changes the sheets that known seeds produce.
  for (const WorksheetTask kind : tasks) {
    // Each kind draws from a generator of its own, so that a task stays the
    // same whichever others are chosen beside it.
    platform::Random random(settings.seed + 1 + static_cast<std::uint32_t>(kind));
    TaskText text;
    switch (kind) {
      case WorksheetTask::FindClique:
        text = FindClique(cliques);
        break;
      case WorksheetTask::IsClique:
        text = IsClique(graph, random);
        break;
      case WorksheetTask::GreedyFromZero:
        text = GreedyFromZero(store);
        break;
      case WorksheetTask::PairsToCheck:
        text = PairsToCheck(settings.nodes, random);
        break;
      case WorksheetTask::Formula:
        text = Formula(random);
        break;
    }
    // Taken before the push, the count gives task and solution the same number.
    const std::string number = std::to_string(sheet.tasks.size() + 1) + ". ";
    sheet.tasks.push_back(number + text.task);
    sheet.solutions.push_back(number + text.solution);
  }
  return sheet;
}

}  // namespace lesson
