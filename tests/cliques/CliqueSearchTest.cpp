// SPDX-License-Identifier: MIT
#include "cliques/CliqueSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graph/ExampleGraphs.h"
#include "graph/GraphText.h"
#include "support/OddGraphs.h"
#include "support/RecordingProgress.h"
#include "support/Stores.h"

namespace {

using graph::AnalysisStore;
using graph::TextList;
using testsupport::RecordingProgress;
using testsupport::StoreOf;

// Runs the greedy clique search on graphs written out by hand, on seeded graphs from OddGraph and
// on graphs of more than 64 nodes, and compares the recorded texts in their exact order. Each test
// fills an AnalysisStore, hands it with a RecordingProgress to RunCliqueSearch and then reads the
// store or the progress calls. The search changes the store it is given: it appends to CliqueList
// and removes isolated nodes. Where no list is written out, TextRuleCliques works out the expected
// texts on its own copy of the store before the run.
const TextList Example1Cliques{"(0-1-3-4)", "(0-1-3)",   "(0-1)",   "(1-0-3-4)", "(1-0-3)",
                               "(1-0)",     "(2-4-5)",   "(2-4)",   "(3-0-1-4)", "(3-0-1)",
                               "(3-0)",     "(4-0-1-3)", "(4-0-1)", "(4-0)",     "(5-2-4)",
                               "(5-2)",     "(6-7)",     "(7-4)",   "(8-5)"};
const TextList Example2Cliques{"(0-1-2)", "(0-1-3-4)", "(1-0-2)",   "(1-0-3-4)",
                               "(2-0-1)", "(2-0)",     "(3-0-1-4)", "(3-0-1)",
                               "(3-0)",   "(4-0-1-3)", "(4-0-1)",   "(4-0)"};

TEST(CliqueSearch, ExampleGraphsGiveTheirCliquesInOrder) {
  // The pointers also serve as identity: the addresses pick the expected list, which needs
  // ExampleGraph1() to return a reference to the same object on each call.
  for (const auto* example : {&graph::ExampleGraph1(), &graph::ExampleGraph2()}) {
    AnalysisStore store;
    graph::AppendExampleGraph(store, *example);
    RecordingProgress progress;
    cliques::RunCliqueSearch(store, progress);
    EXPECT_EQ(store.CliqueList,
              example == &graph::ExampleGraph1() ? Example1Cliques : Example2Cliques);
  }
}

TEST(CliqueSearch, SecondRunAppendsTheSameTextsAgain) {
  AnalysisStore store;
  graph::AppendExampleGraph(store, graph::ExampleGraph2());
  RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  cliques::RunCliqueSearch(store, progress);
  // Example 2 gives 12 texts per run, so text i of the second run sits at i + 12. The assertion
  // stops the test before the loop could index past a shorter list.
  ASSERT_EQ(store.CliqueList.Count(), 24u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(store.CliqueList[i], Example2Cliques[i]);
    EXPECT_EQ(store.CliqueList[i + 12], Example2Cliques[i]);
  }
}

// One graph and what a run must leave behind: cliques holds the new texts in recording order,
// nodesAfter the NodeList without its isolated nodes.
struct SearchCase {
  const char* label;
  TextList nodes;
  TextList edges;
  TextList cliques;
  TextList nodesAfter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SearchCase; it prints the label in place of the struct's bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.label;
}

class SearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchCases, RecordsTheGreedyCliques) {
  const SearchCase& c = GetParam();
  AnalysisStore store = StoreOf(c.nodes, c.edges);
  // An entry put in beforehand shows that the search appends to CliqueList and keeps what is
  // there.
  store.CliqueList.Add("(earlier)");
  RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  TextList expected{"(earlier)"};
  for (const std::string& clique : c.cliques) expected.Add(clique);
  EXPECT_EQ(store.CliqueList, expected);
  EXPECT_EQ(store.NodeList, c.nodesAfter);
  EXPECT_EQ(store.NodeCount, c.nodesAfter.Count());
  EXPECT_EQ(store.EdgeCount, c.edges.Count());
}

// In cycle4 the edge 2-3 is in no record: start 2 takes 1 first, start 3 takes 0, and a round that
// ends with two members ends the start. The last argument makes the label part of the test's name,
// so labels must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Graphs, SearchCases,
    ::testing::Values(
        SearchCase{"triangle",
                   {"0", "1", "2"},
                   {"0-1", "1-2", "0-2"},
                   {"(0-1-2)", "(1-0-2)", "(2-0-1)"},
                   {"0", "1", "2"}},
        SearchCase{"complete4",
                   {"0", "1", "2", "3"},
                   {"0-1", "0-2", "0-3", "1-2", "1-3", "2-3"},
                   {"(0-1-2-3)", "(1-0-2-3)", "(2-0-1-3)", "(3-0-1-2)"},
                   {"0", "1", "2", "3"}},
        SearchCase{"cycle4",
                   {"0", "1", "2", "3"},
                   {"0-1", "1-2", "2-3", "3-0"},
                   {"(0-1)", "(1-0)", "(2-1)", "(3-0)"},
                   {"0", "1", "2", "3"}},
        SearchCase{"oneIsolated", {"0", "1", "2"}, {"0-2"}, {"(0-2)", "(2-0)"}, {"0", "2"}},
        SearchCase{"twoIsolated", {"0", "1", "2", "3"}, {"0-3"}, {"(0-3)", "(3-0)"}, {"0", "3"}},
        SearchCase{"edgeToNoNode", {"0", "1"}, {"0-1", "1-5"}, {"(0-1)", "(1-0)"}, {"0", "1"}},
        SearchCase{
            "loop", {"0", "1", "2"}, {"0-0", "1-2"}, {"(0)", "(1-2)", "(2-1)"}, {"0", "1", "2"}},
        SearchCase{
            "repeatedName", {"0", "1", "1"}, {"0-1"}, {"(0-1)", "(1-0)", "(1-0)"}, {"0", "1", "1"}},
        // Members are looked up among a candidate's neighbours with letter case
        // ignored; ends and the start's own name are compared exactly.
        SearchCase{"letterCaseLookUp", {"a", "B"}, {"a-b", "B-A"}, {"(a-B)", "(B-a)"}, {"a", "B"}},
        SearchCase{"onlyTheExactNameLeftOut",
                   {"a", "a", "A"},
                   {"a-A"},
                   {"(a-A)", "(a-A)", "(A-a-a)"},
                   {"a", "a", "A"}},
        SearchCase{"endsComparedExactly", {"a", "A"}, {"a-x"}, {}, {"a"}},
        SearchCase{"noEdges", {"0", "1", "2"}, {}, {}, {}}, SearchCase{"empty", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The search as the rules word it, on names: each adjacency asked by the text
// operations, candidates kept as names.
TextList TextRuleCliques(AnalysisStore store) {
  store.RefreshCounts();
  TextList nodes;
  for (const std::string& name : store.NodeList) {
    if (!graph::IncidentEdges(store.EdgeList, name, store.EdgeCount).Empty()) nodes.Add(name);
  }
  const auto adjacentToAll = [&store](const TextList& members, const std::string& candidate) {
    const TextList neighbours = graph::NeighbourNames(
        graph::IncidentEdges(store.EdgeList, candidate, store.EdgeCount), candidate);
    for (const std::string& member : members) {
      if (neighbours.IndexOf(member) < 0) return false;
    }
    return true;
  };
  TextList records;
  // The cast keeps the low 8 bits of the count: 255 nodes all get their turn as start, 256 would
  // give none.
  for (std::size_t s = 0; s < static_cast<std::uint8_t>(nodes.Count()); ++s) {
    TextList clique{nodes[s]};
    TextList candidates;
    for (const std::string& name : nodes) {
      // Drops each node with the start's exact name, so a repeated name is no candidate for
      // itself: start "a" of {a, a, A} keeps only "A".
      if (name != nodes[s]) candidates.Add(name);
    }
    std::size_t next = 0;
    // A start with no candidates at all records nothing, as "a" in endsComparedExactly.
    while (!candidates.Empty()) {
      if (adjacentToAll(clique, candidates[next])) {
        clique.Add(candidates[next]);
        // After the deletion next already points at the following candidate, so it must not
        // advance.
        candidates.Delete(next);
      } else {
        ++next;
      }
      // A round is over once the remaining candidates have been tried. In example 2, start 0 takes
      // 1 and 2, finds 3 and 4 not joined to 2 and records (0-1-2). Dropping 2 leaves {0, 1}, and
      // the next round adds 3 and 4 for (0-1-3-4). A dropped member does not return to the
      // candidates.
      if (next == candidates.Count()) {
        records.Add(graph::FormatClique(clique));
        if (clique.Count() > 2) {
          clique.Delete(clique.Count() - 1);
        } else {
          candidates.Clear();
        }
        next = 0;
      }
    }
  }
  return records;
}

TEST(CliqueSearch, RecordsWhatTheTextRulesGiveOnOddNames) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    AnalysisStore store = testsupport::OddGraph(seed);
    const TextList expected = TextRuleCliques(store);
    RecordingProgress progress;
    cliques::RunCliqueSearch(store, progress);
    ASSERT_EQ(store.CliqueList, expected) << "seed " << seed;
  }
}

// Beyond one machine word of the search's bit rows: rings, whose every round
// records one edge after trying all other nodes, and seeded random graphs of
// 250 edges, on which isolated nodes are deleted first and so move the others
// across word boundaries. Some names are capitalised, as a look-up ignores case.
TEST(CliqueSearch, RecordsWhatTheTextRulesGiveOnGraphsOfMoreThan64Nodes) {
  const auto name = [](int i) { return (i % 7 == 3 ? "K" : "k") + std::to_string(i); };
  const auto ring = [&](int n) {
    AnalysisStore store;
    for (int i = 0; i < n; ++i) store.NodeList.Add(name(i));
    for (int i = 0; i < n; ++i) store.EdgeList.Add(name(i) + "-" + name((i + 1) % n));
    return store;
  };
  // The clique gives 15 edges and random picks fill up to 250; loops and repeated edges may be
  // among them and count towards the 250.
  const auto random = [&](int n, std::uint32_t seed) {
    std::mt19937 engine(seed);
    const auto pick = [&] { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); };
    AnalysisStore store;
    for (int i = 0; i < n; ++i) store.NodeList.Add(name(i));
    // A clique of six across the first word boundary, so that rounds grow past two members.
    for (int a = 60; a < 66; ++a) {
      for (int b = a + 1; b < 66; ++b) store.EdgeList.Add(name(b) + "-" + name(a));
    }
    while (store.EdgeList.Count() < 250) store.EdgeList.Add(name(pick()) + "-" + name(pick()));
    return store;
  };
  struct Case {
    const char* label;
    AnalysisStore store;
  };
  for (Case& c : std::vector<Case>{{"ring of 70", ring(70)},
                                   {"ring of 255", ring(255)},
                                   {"random graph of 100", random(100, 27)},
                                   {"random graph of 200", random(200, 2712)}}) {
    const TextList expected = TextRuleCliques(c.store);
    // Keeps the comparison from passing on two nearly empty lists.
    ASSERT_GT(expected.Count(), c.store.NodeList.Count() / 2) << c.label;
    RecordingProgress progress;
    cliques::RunCliqueSearch(c.store, progress);
    EXPECT_EQ(c.store.CliqueList, expected) << c.label;
  }
}

TEST(CliqueSearch, ReportsProgressPerStartNode) {
  AnalysisStore store;
  graph::AppendExampleGraph(store, graph::ExampleGraph1());
  RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  // None of the nine nodes is isolated, so the maximum is 9. Positions count from 1, and show
  // comes before the maximum is set.
  const std::vector<std::string> expected{"show",  "max 9", "pos 1", "pos 2", "pos 3", "pos 4",
                                          "pos 5", "pos 6", "pos 7", "pos 8", "pos 9", "close"};
  EXPECT_EQ(progress.calls, expected);
}

TEST(CliqueSearch, EmptyGraphShowsAndClosesWithoutPosition) {
  AnalysisStore store;
  RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "max 0", "close"}));
  EXPECT_TRUE(store.CliqueList.Empty());
}

}  // namespace
