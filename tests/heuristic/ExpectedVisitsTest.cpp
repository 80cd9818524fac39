// SPDX-License-Identifier: MIT
#include "heuristic/ExpectedVisits.h"

#include <gtest/gtest.h>

#include <string>

#include "graph/ExampleGraphs.h"
#include "heuristic/RandomWalk.h"
#include "support/RecordingProgress.h"
#include "support/Stores.h"

namespace {

using heuristic::ExpectedVisitShares;
using heuristic::WalkNeighbours;
using platform::TextList;
using testsupport::StoreOf;

struct Case {
  std::string name;
  TextList nodes;
  TextList edges;
  std::uint32_t start;
  std::vector<double> shares;
  std::vector<std::uint32_t> component;
};

WalkNeighbours NeighboursOf(const Case& c) {
  graph::AnalysisStore store = StoreOf(c.nodes, c.edges);
  store.RefreshCounts();
  return WalkNeighbours(store);
}

// Worked out by hand: on undirected edges (neighbours + their neighbours) / 2E.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"two nodes", {"0", "1"}, {"0-1"}, 0, {1, 1}, {0, 1}},
      {"path", {"0", "1", "2"}, {"0-1", "1-2"}, 2, {3.0 / 4, 1, 3.0 / 4}, {0, 1, 2}},
      {"star",
       {"0", "1", "2", "3"},
       {"0-1", "0-2", "0-3"},
       1,
       {1, 4.0 / 6, 4.0 / 6, 4.0 / 6},
       {0, 1, 2, 3}},
      {"example graph 1",
       graph::ExampleGraph1().nodes,
       graph::ExampleGraph1().edges,
       6,
       {15.0 / 26, 15.0 / 26, 11.0 / 26, 15.0 / 26, 23.0 / 26, 13.0 / 26, 4.0 / 26, 12.0 / 26,
        8.0 / 26},
       {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"two components, start in the edge",
       {"0", "1", "2", "3", "4"},
       {"0-1", "2-3", "3-4"},
       1,
       {1, 1, 0, 0, 0},
       {0, 1}},
      {"two components, start in the path",
       {"0", "1", "2", "3", "4"},
       {"0-1", "2-3", "3-4"},
       4,
       {0, 0, 3.0 / 4, 1, 3.0 / 4},
       {2, 3, 4}},
      {"isolated node and an end that is no node",
       {"0", "1", "2"},
       {"0-1", "1-9"},
       0,
       {1, 1, 0},
       {0, 1}},
      {"repeated edge",
       {"0", "1", "2"},
       {"0-1", "0-1", "1-2"},
       0,
       {8.0 / 6, 8.0 / 6, 4.0 / 6},
       {0, 1, 2}},
      {"loop", {"0", "1"}, {"0-0", "0-1"}, 1, {5.0 / 3, 1}, {0, 1}},
      // "b" reaches "A" only as the first name of its letter case, "a", which has
      // no edge of its own: the walker stays there and no count grows any more.
      {"stuck at a name in another case", {"a", "A", "b"}, {"A-b"}, 1, {0, 0, 0}, {0, 1, 2}},
      {"stuck, started next to it", {"a", "A", "b"}, {"A-b"}, 2, {0, 0, 0}, {0, 2}},
      // One-way steps: a -> b, c; b -> c; c -> b, a. The walker stays 2/9, 3/9
      // and 4/9 of the time at a, b and c; "B" is left for good at the start.
      {"one-way steps",
       {"a", "b", "B", "c"},
       {"a-B", "b-c", "c-a"},
       2,
       {2.0 / 3, 1, 0, 1},
       {0, 1, 2, 3}},
      {"one-way steps, started inside",
       {"a", "b", "B", "c"},
       {"a-B", "b-c", "c-a"},
       0,
       {2.0 / 3, 1, 0, 1},
       {0, 1, 3}},
      // From s the walker ends at a with chance 1/3, at b with 2/3, and loops there.
      {"two ends",
       {"s", "a", "A", "b", "B"},
       {"s-A", "s-B", "s-B", "a-a", "b-b"},
       0,
       {0, 2.0 / 3, 0, 4.0 / 3, 0},
       {0, 1, 3}},
  };
  return cases;
}

// What the steps add on average over the first steps, from the walker's chances
// step by step; it tends to the long-run shares.
std::vector<double> AverageGains(const WalkNeighbours& neighbours, std::uint32_t start, int steps) {
  const std::uint32_t n = neighbours.NodeCount();
  std::vector<double> at(n, 0.0);
  std::vector<double> gains(n, 0.0);
  at[start] = 1.0;
  for (int s = 0; s < steps; ++s) {
    std::vector<double> next(n, 0.0);
    for (std::uint32_t node = 0; node < n; ++node) {
      const std::uint32_t k = neighbours.Count(node);
      if (k == 0) next[node] += at[node];
      for (std::uint32_t i = 0; i < k; ++i) {
        gains[neighbours.At(node, i)] += at[node] * (1.0 + 1.0 / k);
        next[neighbours.At(node, i)] += at[node] / k;
      }
    }
    at = next;
  }
  for (double& gain : gains) gain /= steps;
  return gains;
}

TEST(ExpectedVisits, SharesAndComponentOfWorkedOutGraphs) {
  for (const Case& c : Cases()) {
    const heuristic::ExpectedVisits expected = ExpectedVisitShares(NeighboursOf(c), c.start);
    ASSERT_EQ(expected.shares.size(), c.shares.size()) << c.name;
    for (std::size_t i = 0; i < c.shares.size(); ++i) {
      EXPECT_NEAR(expected.shares[i], c.shares[i], 1e-12) << c.name << ", node " << i;
    }
    EXPECT_EQ(expected.component, c.component) << c.name;
  }
}

TEST(ExpectedVisits, ExampleGraph1Nodes4And6ToFourPlaces) {
  const heuristic::ExpectedVisits expected =
      ExpectedVisitShares(NeighboursOf(Cases()[3]), Cases()[3].start);
  EXPECT_NEAR(expected.shares[4], 0.8846, 5e-5);
  EXPECT_NEAR(expected.shares[6], 0.1538, 5e-5);
}

TEST(ExpectedVisits, AgreeWithTheAverageOfManySteps) {
  std::vector<Case> graphs = Cases();
  graphs.push_back(
      {"example graph 2", graph::ExampleGraph2().nodes, graph::ExampleGraph2().edges, 3, {}, {}});
  graphs.push_back({"letter cases both ways",
                    {"a", "B", "b", "c", "A"},
                    {"a-b", "B-c", "c-A", "A-a", "b-c"},
                    3,
                    {},
                    {}});
  for (const Case& c : graphs) {
    const WalkNeighbours neighbours = NeighboursOf(c);
    const std::vector<double> average = AverageGains(neighbours, c.start, 20000);
    const std::vector<double> shares = ExpectedVisitShares(neighbours, c.start).shares;
    ASSERT_EQ(shares.size(), average.size()) << c.name;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      EXPECT_NEAR(shares[i], average[i], 1e-3) << c.name << ", node " << i;
    }
  }
}

TEST(ExpectedVisits, LongSeededWalkOnExampleGraph1) {
  graph::AnalysisStore store = StoreOf(graph::ExampleGraph1().nodes, graph::ExampleGraph1().edges);
  testsupport::RecordingProgress progress;
  platform::Random random(7);
  const std::optional<TextList> counts =
      heuristic::RunRandomWalk(store, 9'000'000, progress, random);
  ASSERT_TRUE(counts);
  for (std::size_t i = 0; i < Cases()[3].shares.size(); ++i) {
    const double share = static_cast<double>(heuristic::CounterValue((*counts)[i])) / 9e6;
    EXPECT_NEAR(share, Cases()[3].shares[i], 1e-3) << "node " << i;
  }
}

}  // namespace
