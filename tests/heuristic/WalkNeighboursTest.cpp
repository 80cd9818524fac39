// SPDX-License-Identifier: MIT
#include "heuristic/WalkNeighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "support/ReadingCases.h"
#include "support/Stores.h"

namespace {

// The walk steps along the reading the exact listing and the search take
// their graph from: every step to another name goes along a pair the exact
// listing joins.
TEST(WalkNeighbours, StepAlongTheGraphTheOtherAnswersRead) {
  for (const testsupport::ReadingCase& c : testsupport::ReadingCases()) {
    graph::AnalysisStore store = testsupport::StoreOf(c.nodes, c.edges);
    store.RefreshCounts();
    const heuristic::WalkNeighbours neighbours(store);
    ASSERT_EQ(neighbours.NodeCount(), c.steps.size()) << c.name;
    for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
      std::vector<std::uint32_t> steps;
      for (std::uint32_t i = 0; i < neighbours.Count(node); ++i) {
        steps.push_back(neighbours.At(node, i));
      }
      EXPECT_EQ(steps, c.steps[node]) << c.name << ", node " << node;
      for (const std::uint32_t next : steps) {
        const std::string& from = c.nodes[node];
        const std::string& to = c.nodes[next];
        if (from == to) continue;
        const bool joined = std::ranges::any_of(c.joined, [&](const auto& pair) {
          return pair == std::pair(from, to) || pair == std::pair(to, from);
        });
        EXPECT_TRUE(joined) << c.name << ": " << from << " to " << to;
      }
    }
  }
}

}  // namespace
