// SPDX-License-Identifier: MIT
#include "cliques/CliqueCheck.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "cliques/IdGraph.h"

namespace {

using Pair = std::pair<std::size_t, std::size_t>;

// Nodes 0 to 8: the clique 3-4-5-7, the triangle 0-1-2, the edges 2-3 and 6-7, and 8 alone.
cliques::IdGraph SmallGraph() {
  // The names stand in ascending order from 0, so a node's id, its place in this list, equals its
  // name, and the cases below can use plain numbers for both.
  const platform::TextList nodes{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  const platform::TextList edges{"3-4", "3-5", "3-7", "4-5", "4-7", "5-7",
                                 "0-1", "0-2", "1-2", "2-3", "6-7"};
  return cliques::ReadIdGraph(nodes, edges, edges.Count());
}

// Missing pairs are expected with the smaller id first and in ascending order, whatever order the
// members came in: {7, 2, 5, 3} lacks {2, 5}, then {2, 7}. The extension is a node outside the set
// that is joined to every member; for the empty set each node would do, and the lowest, 0, is
// expected.
struct CheckCase {
  const char* what;
  std::vector<std::size_t> members;
  std::vector<Pair> missing;
  std::optional<std::size_t> extension;
  bool maximal;
  bool largest;
};

TEST(CliqueCheck, TellsWhatAChosenSetIs) {
  const cliques::IdGraph graph = SmallGraph();
  const std::vector<CheckCase> cases{
      {"the largest clique", {3, 4, 5, 7}, {}, std::nullopt, true, true},
      {"in any order", {7, 5, 3, 4}, {}, std::nullopt, true, true},
      {"a clique that grows", {3, 4, 5}, {}, 7, false, false},
      {"maximal, not largest", {0, 1, 2}, {}, std::nullopt, true, false},
      {"one edge missing", {1, 2, 3}, {{1, 3}}, std::nullopt, false, false},
      {"two edges missing", {7, 2, 5, 3}, {{2, 5}, {2, 7}}, std::nullopt, false, false},
      // Members next to each other in id order are a pair as well.
      {"two members not joined", {8, 7}, {{7, 8}}, std::nullopt, false, false},
      {"missing between neighbours in id order", {5, 6, 7}, {{5, 6}}, std::nullopt, false, false},
      {"the empty set", {}, {}, 0, false, false},
      {"one node with a neighbour", {6}, {}, 7, false, false},
      {"one node alone", {8}, {}, std::nullopt, true, false},
  };
  for (const CheckCase& c : cases) {
    const cliques::CliqueCheck check = cliques::CheckClique(graph, c.members);
    EXPECT_EQ(check.missingEdges, c.missing) << c.what;
    EXPECT_EQ(check.IsClique(), c.missing.empty()) << c.what;
    EXPECT_EQ(check.extension, c.extension) << c.what;
    EXPECT_EQ(check.IsMaximal(), c.maximal) << c.what;
    // The size of the largest clique is handed in, here 4 for 3-4-5-7. So {0, 1, 2} is maximal,
    // yet with three members it is not largest.
    EXPECT_EQ(check.IsLargest(4), c.largest) << c.what;
  }
}

}  // namespace
