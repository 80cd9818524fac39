// SPDX-License-Identifier: MIT
#include "graph/NodeLinks.h"

#include <gtest/gtest.h>

#include "graph/GraphText.h"
#include "support/CollidingNames.h"
#include "support/OddGraphs.h"

namespace {

using graph::NodeLinks;

// Each node's links as the text operations give them, looked up by name.
void ExpectTheTextOperationsReading(const graph::AnalysisStore& store, const std::string& label) {
  // The slower text operations serve as the reference here: every index that NodeLinks gives is
  // worked out again from the names themselves.
  const graph::TextList& nodes = store.NodeList;
  const NodeLinks links(nodes, store.EdgeList, store.EdgeCount);
  // The loop below uses one index for both sides, so the sizes must agree before it starts.
  ASSERT_EQ(links.NodeCount(), nodes.Count()) << label;
  for (std::uint32_t node = 0; node < nodes.Count(); ++node) {
    // The first node with exactly this name; the search needs no bound because it stops at the
    // node itself at the latest.
    std::uint32_t same = 0;
    while (nodes[same] != nodes[node]) ++same;
    EXPECT_EQ(links.SameName(node), same) << label << ", node " << node;
    // IndexOf ignores letter case. With the names "a" and "A", node 1 has SameName 1 but LikeName
    // 0.
    EXPECT_EQ(links.LikeName(node), static_cast<std::uint32_t>(nodes.IndexOf(nodes[node])))
        << label << ", node " << node;
    std::vector<std::uint32_t> expected;
    const graph::TextList edges =
        graph::IncidentEdges(store.EdgeList, nodes[node], store.EdgeCount);
    for (const std::string& name : graph::NeighbourNames(edges, nodes[node])) {
      // An edge belongs to a node by its exact name, but the other end is looked up ignoring
      // letter case. An end that names no node keeps its place in the list as NoNode, so order and
      // repeats are compared as well.
      const int index = nodes.IndexOf(name);
      expected.push_back(index < 0 ? NodeLinks::NoNode : static_cast<std::uint32_t>(index));
    }
    const std::span<const std::uint32_t> neighbours = links.Neighbours(node);
    EXPECT_EQ(std::vector<std::uint32_t>(neighbours.begin(), neighbours.end()), expected)
        << label << ", node " << node;
  }
}

TEST(NodeLinks, GivesWhatTheTextOperationsGiveOnOddNames) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    graph::AnalysisStore store = testsupport::OddGraph(seed);
    // EdgeCount limits how many edges are read, so it has to match the list first.
    store.RefreshCounts();
    ExpectTheTextOperationsReading(store, "seed " + std::to_string(seed));
  }
}

// 255 names on one value of the hash the look-ups once used, some differing
// only in letter case, around a ring whose edge texts write some ends in the
// other case: every look-up lands among equals of that hash and must still
// find the name itself.
TEST(NodeLinks, GivesWhatTheTextOperationsGiveOnNamesBuiltToCollide) {
  const std::vector<std::string> built = testsupport::CollidingNames(230, 64);
  // Changes only the ASCII letters from the given character on, to capitals or to small letters;
  // what stands before it is kept.
  const auto inCase = [](std::string name, std::size_t from, bool capitals) {
    for (std::size_t i = from; i < name.size(); ++i) {
      const char c = name[i];
      if (capitals && c >= 'a' && c <= 'z') name[i] = static_cast<char>(c - 'a' + 'A');
      if (!capitals && c >= 'A' && c <= 'Z') name[i] = static_cast<char>(c - 'A' + 'a');
    }
    return name;
  };
  std::vector<std::string> names;
  for (std::size_t i = 0; i < built.size(); ++i) names.push_back(inCase(built[i], 48, i % 5 == 0));
  // Repeats 25 of the names in the opposite case: built[9] went in with small letters above and
  // comes back with capitals, built[45] the other way round. The last index is 24 * 9 = 216,
  // within the 230, and 230 + 25 gives the 255 nodes.
  for (std::size_t i = 0; i < 25; ++i) names.push_back(inCase(built[i * 9], 48, i * 9 % 5 != 0));
  graph::AnalysisStore store;
  for (const std::string& name : names) {
    // Makes sure that the changes of case have not moved a name to another hash value.
    ASSERT_EQ(testsupport::EarlierFoldedHash(name), testsupport::EarlierFoldedHash(names[0]));
    store.NodeList.Add(name);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The remainder closes the ring: the last name is joined to the first.
    const std::string& next = names[(i + 1) % names.size()];
    // Of seven edges in a row, one writes its second end with capitals from character 40 on, one
    // wholly in small letters, and five leave it as it is.
    const std::string end = i % 7 == 0   ? inCase(next, 40, true)
                            : i % 7 == 1 ? inCase(next, 0, false)
                                         : next;
    store.EdgeList.Add(names[i] + "-" + end);
  }
  store.RefreshCounts();
  ASSERT_EQ(store.NodeCount, 255);
  ExpectTheTextOperationsReading(store, "colliding names");
}

TEST(NodeLinks, ReadsOnlyTheCountedEdges) {
  // With a count of 1 only "a-b" is read, so "c" has no neighbour although "a-c" is in the list.
  const NodeLinks links({"a", "b", "c"}, {"a-b", "a-c"}, 1);
  ASSERT_EQ(links.Neighbours(0).size(), 1u);
  EXPECT_EQ(links.Neighbours(0)[0], 1u);
  EXPECT_TRUE(links.Neighbours(2).empty());
}

}  // namespace
