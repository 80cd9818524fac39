// SPDX-License-Identifier: MIT
#include "graph/NodeLinks.h"

#include <gtest/gtest.h>

#include "graph/GraphText.h"
#include "support/OddGraphs.h"

namespace {

using graph::NodeLinks;

// Each node's links as the text operations give them, looked up by name.
TEST(NodeLinks, GivesWhatTheTextOperationsGiveOnOddNames) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    graph::AnalysisStore store = testsupport::OddGraph(seed);
    store.RefreshCounts();
    const graph::TextList& nodes = store.NodeList;
    const NodeLinks links(nodes, store.EdgeList, store.EdgeCount);
    ASSERT_EQ(links.NodeCount(), nodes.Count());
    for (std::uint32_t node = 0; node < nodes.Count(); ++node) {
      std::uint32_t same = 0;
      while (nodes[same] != nodes[node]) ++same;
      EXPECT_EQ(links.SameName(node), same) << "seed " << seed << ", node " << node;
      EXPECT_EQ(links.LikeName(node), static_cast<std::uint32_t>(nodes.IndexOf(nodes[node])))
          << "seed " << seed << ", node " << node;
      std::vector<std::uint32_t> expected;
      const graph::TextList edges =
          graph::IncidentEdges(store.EdgeList, nodes[node], store.EdgeCount);
      for (const std::string& name : graph::NeighbourNames(edges, nodes[node])) {
        const int index = nodes.IndexOf(name);
        expected.push_back(index < 0 ? NodeLinks::NoNode : static_cast<std::uint32_t>(index));
      }
      const std::span<const std::uint32_t> neighbours = links.Neighbours(node);
      EXPECT_EQ(std::vector<std::uint32_t>(neighbours.begin(), neighbours.end()), expected)
          << "seed " << seed << ", node " << node;
    }
  }
}

TEST(NodeLinks, ReadsOnlyTheCountedEdges) {
  const NodeLinks links({"a", "b", "c"}, {"a-b", "a-c"}, 1);
  ASSERT_EQ(links.Neighbours(0).size(), 1u);
  EXPECT_EQ(links.Neighbours(0)[0], 1u);
  EXPECT_TRUE(links.Neighbours(2).empty());
}

}  // namespace
