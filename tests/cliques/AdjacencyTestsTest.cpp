// SPDX-License-Identifier: MIT
#include "cliques/AdjacencyTests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cliques/EverySubset.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"

namespace {

using platform::TextList;

struct WorkCase {
  const char* what;
  TextList nodes;
  TextList edges;
  std::uint64_t greedyTests;
  std::uint64_t exactTests;
  std::uint64_t exactCalls;
  std::uint64_t subsetTests;
  std::size_t largest;
};

// Counted by hand. The greedy search on the path from start 0: 1 tested
// against (0), 2 and 3 against (0-1): 5 tests; from 1: 5; from 2: 0 fails,
// 1 joins, 3 fails against (2-1): 4; from 3: 3. Checking every subset of the
// path: {0,1,2,3} fails at 0-2 (2 tests), the four triples at 2, 2, 1 and 2,
// then {0,1} holds (1). The exact listing of K_n costs 3 k tests in its call
// on k candidates: the pivot's count, leaving out its neighbours, one branch.
TEST(AdjacencyTests, EverySearchCountsInTheOneUnit) {
  const std::vector<WorkCase> cases{
      {"triangle", {"0", "1", "2"}, {"0-1", "1-2", "0-2"}, 9, 18, 3, 3, 3},
      {"K4", {"0", "1", "2", "3"}, {"0-1", "0-2", "0-3", "1-2", "1-3", "2-3"}, 24, 30, 4, 6, 4},
      {"path of 4", {"0", "1", "2", "3"}, {"0-1", "1-2", "2-3"}, 17, 41, 3, 10, 2},
      {"the eight nodes of the undo case",
       {"0", "1", "2", "3", "4", "5", "6", "7"},
       {"0-7", "1-5", "1-6", "2-3", "3-4", "3-5", "3-6", "3-7", "5-6", "5-7", "6-7"},
       118,
       162,
       7,
       193,
       4},
  };
  for (const WorkCase& c : cases) {
    graph::AnalysisStore store;
    store.NodeList = c.nodes;
    store.EdgeList = c.edges;
    EXPECT_EQ(cliques::GreedyAdjacencyTests(store), c.greedyTests) << c.what;
    const cliques::IdGraph graph = cliques::ReadIdGraph(c.nodes, c.edges, c.edges.Count());
    const cliques::MaximalCliqueList exact(graph);
    EXPECT_EQ(exact.AdjacencyTests(), c.exactTests) << c.what;
    EXPECT_EQ(exact.SearchCalls(), c.exactCalls) << c.what;
    const cliques::EverySubsetResult subsets = cliques::CheckEverySubset(graph, 1000);
    EXPECT_EQ(subsets.adjacencyTests, c.subsetTests) << c.what;
    EXPECT_EQ(subsets.largest, c.largest) << c.what;
    EXPECT_TRUE(subsets.finished) << c.what;
  }
}

TEST(AdjacencyTests, CheckingEverySubsetGivesUpOnceItsBudgetIsSpent) {
  const TextList nodes{"0", "1", "2", "3"};
  const TextList edges{"0-1", "1-2", "2-3"};
  const cliques::IdGraph graph = cliques::ReadIdGraph(nodes, edges, edges.Count());
  // After {0,1,2,3} and {0,1,2}: 4 tests, more than 3.
  const cliques::EverySubsetResult subsets = cliques::CheckEverySubset(graph, 3);
  EXPECT_FALSE(subsets.finished);
  EXPECT_EQ(subsets.adjacencyTests, 4U);
  EXPECT_TRUE(cliques::CheckEverySubset(graph, 10).finished);
}

}  // namespace
