// SPDX-License-Identifier: MIT
#include "graph/GraphText.h"

#include <gtest/gtest.h>

#include "graph/ExampleGraphs.h"
#include "graph/GraphStore.h"

namespace {

using graph::ExampleGraph1;
using graph::ExampleGraph2;
using graph::IncidentEdges;
using graph::NeighbourNames;
using graph::TextList;

// Checks the text operations on edge lists, where an edge is written as the names of its two ends
// joined by "-". IncidentEdges picks the edge texts that touch a node, and NeighbourNames reads
// the other ends off such a list, so the tests often feed the first into the second. The last test
// loads the two example graphs into one store. CountOf narrows a list's length to the 8 bits
// passed as the number of entries to read, so it is exact up to 255.
std::uint8_t CountOf(const TextList& list) {
  return static_cast<std::uint8_t>(list.Count());
}

TEST(IncidentEdges, KeepsEdgeOrderAndGivesTheOtherEnds) {
  const TextList& edges = ExampleGraph1().edges;
  const TextList of4 = IncidentEdges(edges, "4", CountOf(edges));
  // The node may stand on either side of the dash: "0-4" and "4-1" both count, each text stays as
  // written, and the neighbour is whichever end is not "4".
  EXPECT_EQ(of4, (TextList{"0-4", "3-4", "4-1", "4-5", "4-2", "4-7"}));
  EXPECT_EQ(NeighbourNames(of4, "4"), (TextList{"0", "3", "1", "5", "2", "7"}));
  const TextList of6 = IncidentEdges(edges, "6", CountOf(edges));
  EXPECT_EQ(of6, (TextList{"6-7"}));
  EXPECT_EQ(NeighbourNames(of6, "6"), (TextList{"7"}));
}

TEST(IncidentEdges, ComparesNamesWhole) {
  // "14-2" contains both a "1" and a "4", so a search for part of the text would wrongly find it
  // for either name.
  const TextList edges{"14-2", "1-4"};
  EXPECT_EQ(IncidentEdges(edges, "1", 2), (TextList{"1-4"}));
  EXPECT_EQ(IncidentEdges(edges, "4", 2), (TextList{"1-4"}));
  EXPECT_EQ(IncidentEdges(edges, "14", 2), (TextList{"14-2"}));
  // Letter case counts here, unlike in a list's look-up.
  EXPECT_TRUE(IncidentEdges(TextList{"A-b"}, "a", 1).Empty());
}

TEST(IncidentEdges, EdgeWithoutDashBelongsToItsTextAndTheEmptyName) {
  const TextList edges{"7"};
  EXPECT_EQ(IncidentEdges(edges, "7", 1), (TextList{"7"}));
  EXPECT_EQ(IncidentEdges(edges, "", 1), (TextList{"7"}));
  EXPECT_EQ(NeighbourNames(edges, "7"), (TextList{""}));
  // The first "-" splits: 3-4-5 joins "3" and "4-5".
  EXPECT_EQ(NeighbourNames(TextList{"3-4-5"}, "3"), (TextList{"4-5"}));
  EXPECT_TRUE(IncidentEdges(TextList{"3-4-5"}, "4", 1).Empty());
}

TEST(IncidentEdges, ReadsOnlyTheCountedEntries) {
  const TextList& edges = ExampleGraph1().edges;
  EXPECT_TRUE(IncidentEdges(edges, "4", 0).Empty());
  // "3-4" also touches the node but lies beyond the first two entries, so it is left out.
  EXPECT_EQ(IncidentEdges(edges, "4", 2), (TextList{"0-4"}));
  // A count larger than the list reads no further than the list.
  EXPECT_EQ(IncidentEdges(TextList{"0-1"}, "0", 200), (TextList{"0-1"}));
}

TEST(IncidentEdges, LoopCountsOnceAndMakesItsNodeItsOwnNeighbour) {
  // Both ends of "2-2" match, yet the text may be listed only once.
  const TextList edges{"2-2", "2-3"};
  const TextList of2 = IncidentEdges(edges, "2", 2);
  EXPECT_EQ(of2, (TextList{"2-2", "2-3"}));
  EXPECT_EQ(NeighbourNames(of2, "2"), (TextList{"2", "3"}));
}

TEST(FormatClique, JoinsMembersInOrder) {
  EXPECT_EQ(graph::FormatClique(TextList{"3", "0", "1", "4"}), "(3-0-1-4)");
  EXPECT_EQ(graph::FormatClique(TextList{"6"}), "(6)");
}

TEST(ExampleGraphs, LoadingTheSecondAfterTheFirstLeavesOnlyTheSecond) {
  graph::AnalysisStore store;
  graph::AppendExampleGraph(store, ExampleGraph1());
  store.NodeList.Clear();
  store.EdgeList.Clear();
  graph::AppendExampleGraph(store, ExampleGraph2());
  // The counts are held apart from the lists, so they are refreshed before being compared.
  store.RefreshCounts();
  EXPECT_EQ(store.NodeList, (TextList{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(store.EdgeList.Count(), 8u);
  EXPECT_EQ(store.NodeCount, 5);
  EXPECT_EQ(store.EdgeCount, 8);
}

}  // namespace
