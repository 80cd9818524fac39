// SPDX-License-Identifier: MIT
#include "heuristic/RandomWalk.h"

#include <gtest/gtest.h>

#include <climits>

#include "graph/ExampleGraphs.h"
#include "graph/GraphText.h"
#include "support/RecordingProgress.h"
#include "support/Stores.h"

namespace {

using graph::AnalysisStore;
using platform::TextList;
using testsupport::RecordingProgress;
using testsupport::StoreOf;

AnalysisStore StoreOf(const graph::ExampleGraph& example) {
  return StoreOf(example.nodes, example.edges);
}

// The walk exactly as the rules word it: the edge texts scanned at every step and
// every counter text incremented one at a time.
TextList StepByStepWalk(AnalysisStore store, std::int32_t iterations, platform::Random& random) {
  store.RefreshCounts();
  const TextList& nodes = store.NodeList;
  const auto edgesOf = [&](std::size_t node) {
    return graph::IncidentEdges(store.EdgeList, nodes[node], store.EdgeCount);
  };
  const auto n = static_cast<std::uint32_t>(nodes.Count());
  TextList counts;
  for (std::uint32_t i = 0; i < n; ++i) counts.Add("0");
  std::size_t current = random.Below(n);
  while (edgesOf(current).Empty()) current = random.Below(n);
  heuristic::IncrementCounter(counts, current);
  for (std::int32_t s = 0; s < iterations; ++s) {
    const TextList neighbours = graph::NeighbourNames(edgesOf(current), nodes[current]);
    for (const std::string& name : neighbours) {
      heuristic::IncrementCounter(counts, static_cast<std::size_t>(nodes.IndexOf(name)));
    }
    const auto k = static_cast<std::uint32_t>(neighbours.Count());
    current = static_cast<std::size_t>(nodes.IndexOf(neighbours[random.Below(k)]));
    heuristic::IncrementCounter(counts, current);
  }
  return counts;
}

std::optional<TextList> Walk(AnalysisStore& store, std::int32_t iterations, std::uint32_t seed) {
  RecordingProgress progress;
  platform::Random random(seed);
  return heuristic::RunRandomWalk(store, iterations, progress, random);
}

TEST(IncrementCounter, AddsOneToTheDecimalText) {
  TextList counters{"0", "9", "7999999", "4294967295"};
  heuristic::IncrementCounter(counters, 1);
  heuristic::IncrementCounter(counters, 2);
  heuristic::IncrementCounter(counters, 3);
  EXPECT_EQ(counters, (TextList{"0", "10", "8000000", "4294967296"}));
}

TEST(RandomWalk, OneEdgeAlternatesAndTheStartNodeCountsOneMore) {
  // Seed 1 draws node 0 first, seed 3 node 1.
  for (const auto& [seed, expected] :
       {std::pair{1u, TextList{"101", "100"}}, std::pair{3u, TextList{"100", "101"}}}) {
    AnalysisStore store = StoreOf({"0", "1"}, {"0-1"});
    EXPECT_EQ(Walk(store, 100, seed), expected) << "seed " << seed;
  }
}

TEST(RandomWalk, CountsWhatTheStepByStepRulesGiveForTheSameDraws) {
  const std::vector<AnalysisStore> graphs{
      StoreOf(graph::ExampleGraph1()),
      StoreOf(graph::ExampleGraph2()),
      // A repeated edge text, a loop, a node without edges, ends in both orders.
      StoreOf({"0", "1", "2", "3", "4"}, {"1-0", "0-1", "2-2", "1-2", "3-2"}),
      // Names compared whole and looked up ignoring letter case.
      StoreOf({"a", "B", "14", "4"}, {"a-B", "14-a", "4-14", "b-4"}),
  };
  for (std::size_t g = 0; g < graphs.size(); ++g) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      AnalysisStore store = graphs[g];
      platform::Random reference(seed);
      EXPECT_EQ(Walk(store, 1000, seed), StepByStepWalk(graphs[g], 1000, reference))
          << "graph " << g << ", seed " << seed;
    }
  }
}

// A display that shows nothing until the end, so that a long walk reports once.
class ShownAtTheEnd : public RecordingProgress {
 public:
  int NextShownPosition(int) const override { return INT_MAX; }
};

// A hub joined to every node of a ring by many repeated edges, and a loop: the
// degrees 2 to 228 are no powers of two.
AnalysisStore HubAndRing() {
  TextList nodes;
  TextList edges;
  for (int i = 0; i <= 12; ++i) nodes.Add(std::to_string(i));
  for (int i = 1; i <= 12; ++i) edges.Add(std::to_string(i) + "-" + std::to_string(i % 12 + 1));
  for (int round = 0; round < 19; ++round) {
    for (int i = 1; i <= 12; ++i) edges.Add("0-" + std::to_string(i));
  }
  edges.Add("5-5");
  return StoreOf(nodes, edges);
}

// Nodes "0" to "14", every two joined.
AnalysisStore CompleteGraph15() {
  TextList nodes;
  TextList edges;
  for (int i = 0; i < 15; ++i) nodes.Add(std::to_string(i));
  for (int i = 0; i < 15; ++i) {
    for (int j = i + 1; j < 15; ++j) edges.Add(std::to_string(i) + "-" + std::to_string(j));
  }
  return StoreOf(nodes, edges);
}

TEST(RandomWalk, GivesTheSameCountsForTheSameSeedAsEver) {
  // The counts and the draws after the walk, as the one-number-at-a-time walk
  // gave them: a change of the generator or of how a draw picks the neighbour
  // shows here.
  struct Case {
    AnalysisStore store;
    std::int32_t iterations;
    std::uint32_t seed;
    TextList counts;
    std::vector<std::uint32_t> drawsAfter;
  };
  const std::vector<Case> cases{
      {StoreOf(graph::ExampleGraph1()),
       100'000,
       2024,
       {"58018", "58018", "42099", "58018", "88550", "49717", "15267", "45888", "30505"},
       {486721, 506989, 2277}},
      {HubAndRing(),
       200'000,
       99,
       {"2092737", "1827932", "1828053", "1828277", "1829022", "1838081", "1828779", "1828324",
        "1828467", "1828508", "1828322", "1828272", "1828036"},
       {542357, 561309, 908683}},
      // Every count is the steps, and one more for the node the walk ends on.
      {CompleteGraph15(),
       1'000'000,
       1,
       {"1000000", "1000000", "1000000", "1000000", "1000000", "1000000", "1000000", "1000001",
        "1000000", "1000000", "1000000", "1000000", "1000000", "1000000", "1000000"},
       {262462, 501958, 35118}},
      // Stuck after the first step: no more draws are used.
      {StoreOf({"A", "b"}, {"a-b"}), 1000, 5, {"2", "1"}, {206719, 363736, 918610}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    AnalysisStore store = cases[c].store;
    ShownAtTheEnd progress;
    platform::Random random(cases[c].seed);
    const std::optional<TextList> counts =
        heuristic::RunRandomWalk(store, cases[c].iterations, progress, random);
    std::vector<std::uint32_t> drawsAfter;
    for (int i = 0; i < 3; ++i) drawsAfter.push_back(random.Below(1'000'000));
    EXPECT_EQ(counts, cases[c].counts) << "case " << c;
    EXPECT_EQ(drawsAfter, cases[c].drawsAfter) << "case " << c;
  }
}

TEST(RandomWalk, ReportsEveryStepAndClosesTheProgress) {
  AnalysisStore store = StoreOf(graph::ExampleGraph1());
  RecordingProgress progress;
  platform::Random random(7);
  heuristic::RunRandomWalk(store, 100, progress, random);
  std::vector<std::string> expected{"show", "max 100"};
  for (int s = 0; s < 100; ++s) expected.push_back("pos " + std::to_string(s));
  expected.push_back("close");
  EXPECT_EQ(progress.calls, expected);
}

// A display that shows only every tenth position.
class EveryTenthShown : public RecordingProgress {
 public:
  int NextShownPosition(int position) const override { return position + 10; }
};

TEST(RandomWalk, LeavesOutWhatTheProgressWouldNotShowButReportsTheLast) {
  AnalysisStore store = StoreOf(graph::ExampleGraph1());
  EveryTenthShown progress;
  platform::Random random(7);
  const std::optional<TextList> counts = heuristic::RunRandomWalk(store, 95, progress, random);
  std::vector<std::string> expected{"show", "max 95"};
  for (int s = 0; s <= 90; s += 10) expected.push_back("pos " + std::to_string(s));
  expected.push_back("pos 94");
  expected.push_back("close");
  EXPECT_EQ(progress.calls, expected);
  // The same draws and counts as when every step is reported.
  AnalysisStore again = StoreOf(graph::ExampleGraph1());
  EXPECT_EQ(counts, Walk(again, 95, 7));
}

TEST(RandomWalk, RefreshesTheCachedCountsFirst) {
  // The build mode leaves both counts at 0 while the lists fill.
  AnalysisStore store = StoreOf({"0", "1", "2"}, {"0-1", "1-2"});
  ASSERT_EQ(store.EdgeCount, 0);
  const std::optional<TextList> counts = Walk(store, 10, 1);
  ASSERT_TRUE(counts);
  EXPECT_EQ(store.NodeCount, 3);
  EXPECT_EQ(store.EdgeCount, 2);
}

TEST(RandomWalk, NodeWithoutEdgesIsNeverStartedFromNorVisited) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    AnalysisStore store = StoreOf({"0", "1", "2"}, {"0-2"});
    const std::optional<TextList> counts = Walk(store, 100, seed);
    ASSERT_TRUE(counts);
    EXPECT_EQ((*counts)[1], "0") << "seed " << seed;
  }
}

TEST(RandomWalk, EndsNamingNoNodeAreIgnored) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    AnalysisStore clean = StoreOf({"0", "1", "2", "3"}, {"0-1", "1-2"});
    // "3" has only edges to names the node list lacks: it counts as a node without edges.
    AnalysisStore imported = StoreOf({"0", "1", "2", "3"}, {"0-1", "1-9", "1-2", "x-2", "3-7"});
    const std::optional<TextList> counts = Walk(imported, 500, seed);
    EXPECT_EQ(counts, Walk(clean, 500, seed)) << "seed " << seed;
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->Count(), 4u);
    EXPECT_EQ((*counts)[3], "0");
  }
}

TEST(RandomWalk, WithoutAnyNodeThatHasAnEdgeNothingIsWalked) {
  const std::vector<AnalysisStore> graphs{
      StoreOf({}, {}),
      StoreOf({"0", "1", "2"}, {}),
      StoreOf({"0", "1"}, {"0-7", "8-1", "5-6"}),
      StoreOf({}, {"0-1"}),
  };
  for (std::size_t g = 0; g < graphs.size(); ++g) {
    AnalysisStore store = graphs[g];
    RecordingProgress progress;
    platform::Random random(1);
    EXPECT_EQ(heuristic::RunRandomWalk(store, 100, progress, random), std::nullopt)
        << "graph " << g;
    EXPECT_TRUE(progress.calls.empty()) << "graph " << g;
  }
}

TEST(RandomWalk, WalkerReachingANodeWithoutEdgesOfItsOwnStaysThere) {
  // "a-b" reaches "A" by the look-up that ignores letter case, but "A" itself is
  // the end of no edge text: the walker moves there once and stays.
  AnalysisStore store = StoreOf({"A", "b"}, {"a-b"});
  RecordingProgress progress;
  platform::Random random(1);
  EXPECT_EQ(heuristic::RunRandomWalk(store, 100, progress, random), (TextList{"2", "1"}));
  EXPECT_EQ(progress.calls.size(), 103u);
  EXPECT_EQ(progress.calls.back(), "close");
}

}  // namespace
