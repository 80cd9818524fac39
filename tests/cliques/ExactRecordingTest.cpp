// SPDX-License-Identifier: MIT
#include "cliques/ExactRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cliques/ExactCliques.h"
#include "cliques/ExactExplanation.h"
#include "cliques/IdGraph.h"
#include "graph/ExampleGraphs.h"

namespace {

using platform::TextList;
using NameSets = std::set<std::set<std::string>>;

// The explanations pass each name through a function before writing it; this one changes nothing,
// so the expected sentences hold the plain names.
const cliques::NameText AsItIs = [](const std::string& name) { return name; };

cliques::IdGraph GraphOf(const TextList& nodes, const TextList& edges) {
  return cliques::ReadIdGraph(nodes, edges, edges.Count());
}

// Turns the recorded ids back into names, so that the result can be compared with Listed whatever
// order the cliques or their members come in. Being a set, it would also hide a clique reported
// twice.
NameSets Reported(const cliques::ExactRecording& recording) {
  NameSets sets;
  for (const auto& clique : recording.Reported()) {
    std::set<std::string> names;
    for (const std::uint32_t id : clique) names.insert(recording.Names()[id]);
    sets.insert(names);
  }
  return sets;
}

// The same form as Reported, taken from the independent listing, which serves as the reference.
NameSets Listed(const cliques::IdGraph& graph) {
  const cliques::MaximalCliqueList listing(graph);
  NameSets sets;
  for (std::size_t i = 0; i < listing.Count(); ++i) {
    const TextList members = listing.Members(i);
    sets.emplace(members.begin(), members.end());
  }
  return sets;
}

TEST(ExactRecording, ReportsTheCliquesTheListingLists) {
  // The seed fixes the raw numbers, but the standard leaves shuffle and the real distribution to
  // each library. The graphs may therefore differ between platforms, and the test compares two
  // searches instead of expecting fixed cliques.
  std::mt19937 generator(20261221);
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(generator() % 12);
    const double density = (generator() % 100) / 100.0;
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(std::to_string(i));
    // Shuffled names keep ids and names apart: a search that mixed up the two would pass if node 3
    // were always named "3".
    std::shuffle(names.begin(), names.end(), generator);
    TextList nodes;
    for (const std::string& name : names) nodes.Add(name);
    TextList edges;
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) {
        // A pair becomes an edge when the draw lies below the density. At density 0 no draw does,
        // so graphs without edges occur too.
        if (std::uniform_real_distribution<double>(0, 1)(generator) >= density) continue;
        const bool flip = generator() % 2 == 0;
        // Either end may come first in the edge text, since an edge has no direction and the
        // reader has to accept both.
        edges.Add(names[static_cast<std::size_t>(flip ? b : a)] + "-" +
                  names[static_cast<std::size_t>(flip ? a : b)]);
      }
    }
    const cliques::IdGraph graph = GraphOf(nodes, edges);
    const cliques::ExactRecording recording = cliques::RecordExactSearch(graph);
    EXPECT_EQ(Reported(recording), Listed(graph)) << "round " << round;
    // The sets above swallow duplicates, so the raw number of reports is compared as well: a
    // clique reported twice fails here.
    EXPECT_EQ(recording.Reported().size(), Listed(graph).size()) << "round " << round;
    EXPECT_TRUE(recording.Complete());
  }
}

// A branch that leaves no candidates is settled without a call of its own. On the path of three,
// call 1 takes the pivot 1, which covers 0 and 2; call 2 has P = {0, 2} and ends both branches at
// once, so two calls are made. The single node needs just the first call.
TEST(ExactRecording, CallsCountedByHand) {
  struct Case {
    const char* name;
    TextList nodes, edges;
    std::size_t calls;
  };
  const std::vector<Case> cases{
      {"a path of three", {"0", "1", "2"}, {"0-1", "1-2"}, 2},
      {"a triangle with a tail", {"0", "1", "2", "3"}, {"0-1", "1-2", "2-0", "2-3"}, 3},
      {"one node", {"0"}, {}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cliques::RecordExactSearch(GraphOf(c.nodes, c.edges)).Calls(), c.calls) << c.name;
  }
}

TEST(ExactRecording, EveryMoveOfATriangleWithATailExplained) {
  const cliques::ExactRecording recording =
      cliques::RecordExactSearch(GraphOf({"0", "1", "2", "3"}, {"0-1", "1-2", "2-0", "2-3"}));
  // One sentence for each recorded step, in order. Comparing the whole list also catches a step
  // that is added, dropped or moved.
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < recording.Steps().size(); ++i)
    lines.push_back(cliques::ExplainExactStep(recording, i, AsItIs));
  const std::string known = " hält die Knoten, deren Cliquen schon gefunden sind.";
  const std::string neighbours = ", in P und X bleiben nur die Nachbarn von ";
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "Aufruf 1: R = {} soll wachsen, mit den Kandidaten P = {0, 1, 2, 3}; X = {}" + known,
          "Pivot ist 2. Jede maximale Clique enthält 2 oder einen Knoten, der nicht mit 2 "
          "verbunden ist. Darum bekommen 0, 1, 3 (mit 2 verbunden) keinen eigenen Zweig.",
          "Zweig mit 2: R wird {2}" + neighbours + "2.",
          "Aufruf 2: R = {2} soll wachsen, mit den Kandidaten P = {0, 1, 3}; X = {}" + known,
          "Pivot ist 0. Jede maximale Clique enthält 0 oder einen Knoten, der nicht mit 0 "
          "verbunden ist. Darum bekommt 1 (mit 0 verbunden) keinen eigenen Zweig.",
          "Zweig mit 0: R wird {0, 2}" + neighbours + "0.",
          "Aufruf 3: R = {0, 2} soll wachsen, mit den Kandidaten P = {1}; X = {}" + known,
          "Pivot ist 1. Kein Kandidat ist mit 1 verbunden, also bekommt jeder einen eigenen "
          "Zweig.",
          "Zweig mit 1: R wird {0, 1, 2}" + neighbours + "1.",
          "R kann nicht mehr wachsen, und kein Knoten aus X erweitert R: die maximale Clique "
          "(0-1-2) wird gemeldet.",
          "Die Cliquen mit 1 sind gefunden: 1 wandert von P nach X.",
          "Aufruf 3 ist fertig, weiter in Aufruf 2.",
          "Die Cliquen mit 0 sind gefunden: 0 wandert von P nach X.",
          "Zweig mit 3: R wird {2, 3}" + neighbours + "3.",
          "R kann nicht mehr wachsen, und kein Knoten aus X erweitert R: die maximale Clique "
          "(2-3) wird gemeldet.",
          "Die Cliquen mit 3 sind gefunden: 3 wandert von P nach X.",
          "Aufruf 2 ist fertig, weiter in Aufruf 1.",
          "Die Cliquen mit 2 sind gefunden: 2 wandert von P nach X.",
          "Aufruf 1 ist fertig: die Suche ist zu Ende.",
      }));
  // R, P and X as the moves leave them, where the listing moves 0 over to X.
  const cliques::ExactStep& excluded = recording.Steps()[12];
  // Steps count from 0, so step 12 is the sentence in which 0 moves from P to X. It belongs to
  // call 2 again, because call 3 ended one step before. The sets show the state after the move: 0
  // has left P = {0, 1, 3} and stands in X.
  EXPECT_EQ(excluded.call, 2U);
  EXPECT_EQ(excluded.clique, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(excluded.candidates, (std::vector<std::uint32_t>{1, 3}));
  EXPECT_EQ(excluded.excluded, (std::vector<std::uint32_t>{0}));
  // The given step is included: step 9 reports (0-1-2), so the count is 1 there and still 0 at
  // step 8.
  EXPECT_EQ(recording.ReportedUpTo(9), 1U);
  EXPECT_EQ(recording.ReportedUpTo(8), 0U);
}

TEST(ExactRecording, ACliqueThatAnExcludedNodeExtendsIsNotReported) {
  const cliques::ExactRecording recording = cliques::RecordExactSearch(
      GraphOf(graph::ExampleGraph1().nodes, graph::ExampleGraph1().edges));
  // After (0-1-3-4) and (2-4-5): 2 is excluded, and {4, 5} lies within {2, 4, 5}.
  ASSERT_GT(recording.Steps().size(), 27U);
  // P is empty here, but X is not. That 2 is joined to both 4 and 5 proves that {4, 5} can still
  // grow, so an empty P alone must not lead to a report.
  EXPECT_EQ(cliques::ExplainExactStep(recording, 27, AsItIs),
            "R kann nicht mehr wachsen, aber 2 aus X erweitert R: (4-5) ist nicht maximal und "
            "steckt in einer schon gefundenen Clique.");
  // The rejected set adds nothing: the count stays at the two cliques reported before this step.
  EXPECT_EQ(recording.ReportedUpTo(27), 2U);
}

TEST(ExactRecording, WorkOfTheThreeWaysWrittenOut) {
  EXPECT_EQ(cliques::PowerOfTwo(0), "1");
  EXPECT_EQ(cliques::PowerOfTwo(15), "32768");
  // 2^64 is one more than a 64-bit unsigned integer can hold, so from here on the digits cannot
  // come from a plain shift.
  EXPECT_EQ(cliques::PowerOfTwo(64), "18446744073709551616");
  EXPECT_EQ(cliques::PowerOfTwo(100), "1267650600228229401496703205376");
  // The path of four nodes, and a graph of 40 whose subsets are too many.
  EXPECT_EQ(cliques::WorkComparison({.exactTests = 41,
                                     .exactCalls = 3,
                                     .greedyTests = 17,
                                     .subsets = {.largest = 2, .adjacencyTests = 10},
                                     .nodes = 4}),
            (std::vector<std::string>{
                "Exakte Suche: 41 Verbindungstests in 3 Aufrufen.",
                "Suche von „Berechnen!“: 17 Verbindungstests.",
                "Jede Teilmenge prüfen: 10 Verbindungstests (es gibt 2^4 = 16 Teilmengen)."}));
  // With finished false the count of 31 is just where the check gave up. The sentence therefore
  // names the budget of 30 as a lower bound. The ones in this case also ask for the singular
  // "Verbindungstest" and "Aufruf".
  EXPECT_EQ(cliques::WorkComparison({.exactTests = 1,
                                     .exactCalls = 1,
                                     .greedyTests = 1,
                                     .subsets = {.adjacencyTests = 31, .finished = false},
                                     .subsetBudget = 30,
                                     .nodes = 40}),
            (std::vector<std::string>{"Exakte Suche: 1 Verbindungstest in 1 Aufruf.",
                                      "Suche von „Berechnen!“: 1 Verbindungstest.",
                                      "Jede Teilmenge prüfen: mehr als 30 Verbindungstests (es "
                                      "gibt 2^40 = 1099511627776 Teilmengen)."}));
  // A graph without edges loses every node before the greedy search tests one.
  EXPECT_EQ(cliques::WorkComparison({.exactTests = 0,
                                     .exactCalls = 1,
                                     .greedyTests = 0,
                                     .subsets = {.largest = 1, .adjacencyTests = 4},
                                     .nodes = 3}),
            (std::vector<std::string>{
                "Exakte Suche: 0 Verbindungstests in 1 Aufruf.",
                "Suche von „Berechnen!“: 0 Verbindungstests.",
                "Jede Teilmenge prüfen: 4 Verbindungstests (es gibt 2^3 = 8 Teilmengen)."}));
  // Without a node there is one subset, the empty one.
  EXPECT_EQ(
      cliques::WorkComparison({.exactCalls = 1, .subsets = {.largest = 0}, .nodes = 0}).back(),
      "Jede Teilmenge prüfen: 0 Verbindungstests (es gibt 2^0 = 1 Teilmenge).");
}

// 8 parts of 3 nodes, each node joined to every node of the other parts: 3^8
// maximal cliques, far more moves than the window shows.
TEST(ExactRecording, OfALongRunKeepsTheMovesTheWindowShowsAndEveryClique) {
  TextList nodes;
  TextList edges;
  for (int a = 0; a < 24; ++a) {
    nodes.Add("n" + std::to_string(a));
    for (int b = a + 1; b < 24; ++b) {
      // Integer division gives the part: nodes 0 to 2 are in part 0, nodes 3 to 5 in part 1. Nodes
      // of one part stay unjoined, so a maximal clique takes exactly one node from each of the
      // eight parts.
      if (a / 3 != b / 3) edges.Add("n" + std::to_string(a) + "-n" + std::to_string(b));
    }
  }
  const cliques::ExactRecording recording = cliques::RecordExactSearch(GraphOf(nodes, edges));
  // By the pattern of the triangle's steps, each call costs three (start, pivot, end), each branch
  // two (branch, move to X) and each report one. Here that is 3 * 3280 + 2 * 9840 + 6561 = 36081
  // steps, so the recording is cut off and must say so.
  EXPECT_FALSE(recording.Complete());
  EXPECT_EQ(recording.Steps().size(), 20000U);
  // The limit holds for the steps alone. The search itself runs on to its end, and all 3^8 = 6561
  // cliques are kept.
  EXPECT_EQ(recording.Reported().size(), 6561U);
}

}  // namespace
