// SPDX-License-Identifier: MIT
#include "graph/EditRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "graph/Grid.h"

namespace {

using graph::GraphStore;
using platform::TextList;

// Checks how NewNodeNumber chooses a number from the names in the list and the nodes on the grid.
// Each case fills a reset store with both, which need not agree, and gives the expected number, or
// none when 0 to 14 are all in use.
struct NamingCase {
  const char* label;
  TextList nodes;
  std::vector<std::pair<int, int>> placed;  // node number, position
  std::optional<int> expected;
};

// GoogleTest finds this overload by the argument's type and prints the label when a case fails.
void PrintTo(const NamingCase& c, std::ostream* os) {
  *os << c.label;
}

// Both ends are included, so Numbers(0, 13) gives 14 names.
TextList Numbers(int from, int to) {
  TextList list;
  for (int i = from; i <= to; ++i) list.Add(std::to_string(i));
  return list;
}

class NodeNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(NodeNaming, TakesTheListSizeWhileFreeElseTheSmallestFreeNumber) {
  const NamingCase& c = GetParam();
  GraphStore store;
  graph::ResetOccupancy(store);
  store.NodeList = c.nodes;
  for (const auto& [number, position] : c.placed) {
    // Both directions are written, so that node and position agree. The numbers serve as indices
    // and must fit the arrays.
    store.NodePosition[static_cast<std::size_t>(number)] = position;
    store.PositionUsed[static_cast<std::size_t>(position)] = 1;
  }
  EXPECT_EQ(graph::NewNodeNumber(store), c.expected);
}

// In afterRemoval the list size 2 is taken, and 0 and 1 are still placed, which leaves 3. In
// importedNames the size 16 is out of range, so the search starts at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeNaming,
    ::testing::Values(
        NamingCase{"empty", {}, {}, 0},
        NamingCase{"byHand", {"0", "1", "2"}, {{0, 7}, {1, 2}, {2, 11}}, 3},
        NamingCase{"fourteenPlaced", Numbers(0, 13), {}, 14},
        // The search removed "0": "2" is listed and 0 still sits on the grid.
        NamingCase{"afterRemoval", {"1", "2"}, {{0, 0}, {1, 1}, {2, 2}}, 3},
        NamingCase{"removedUnplaced", {"1", "2"}, {}, 0},
        NamingCase{"importedNames",
                   {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"},
                   {},
                   0},
        NamingCase{"importedNumbers", Numbers(0, 14), {}, std::nullopt},
        NamingCase{"importedHigherNumbers", Numbers(5, 30), {{0, 0}, {1, 1}}, 2},
        NamingCase{"listedAndPlaced", Numbers(3, 14), {{0, 0}, {1, 1}, {2, 2}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
