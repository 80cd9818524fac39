// SPDX-License-Identifier: MIT
#include "graph/EditHistory.h"

#include <gtest/gtest.h>

#include <vector>

#include "graph/Generators.h"
#include "support/PicturePixels.h"

namespace {

using graph::BuiltGraph;
using graph::EditHistory;
using graph::EraseLabels;
using graph::JoinNodes;
using graph::PlaceNode;
using platform::TextList;

// A window's graph, built by the steps as its tools do them, step by step
// onto one picture.
struct Shown {
  BuiltGraph graph = graph::EmptyGrid(false);

  bool Do(const graph::EditStep& step) {
    platform::Canvas canvas = graph.picture.GetCanvas();
    const graph::EditView view = graph::Apply(graph.store, canvas, step);
    if (std::holds_alternative<EraseLabels>(step)) graph.joining = true;
    return !view.message;
  }
};

BuiltGraph BuiltByClicks(const graph::EditSteps& steps) {
  Shown shown;
  for (const graph::EditStep& step : steps) EXPECT_TRUE(shown.Do(step));
  return shown.graph;
}

void ExpectSame(const BuiltGraph& actual, const BuiltGraph& expected) {
  EXPECT_EQ(actual.store.NodeList, expected.store.NodeList);
  EXPECT_EQ(actual.store.EdgeList, expected.store.EdgeList);
  EXPECT_EQ(actual.store.PositionUsed, expected.store.PositionUsed);
  EXPECT_EQ(actual.store.NodePosition, expected.store.NodePosition);
  EXPECT_EQ(actual.joining, expected.joining);
  EXPECT_EQ(testsupport::InkOf(actual.picture), testsupport::InkOf(expected.picture));
  EXPECT_TRUE(graph::SameGraph(actual, expected));
}

TEST(EditHistory, ThirtyMixedStepsGoBackAndForthThroughEveryEarlierGraph) {
  EditHistory history(false);
  Shown shown;
  std::vector<BuiltGraph> seen{shown.graph};
  const auto click = [&](const graph::EditStep& step) {
    ASSERT_TRUE(shown.Do(step));
    history.Record(step);
    seen.push_back(shown.graph);
  };
  const auto menu = [&](bool done) {
    ASSERT_TRUE(done);
    shown.graph = history.Present();
    seen.push_back(shown.graph);
  };
  click(PlaceNode{7, 0});
  click(PlaceNode{2, 1});
  click(PlaceNode{11, 2});
  click(PlaceNode{0, 3});
  click(EraseLabels{});
  click(JoinNodes{0, 1});
  click(JoinNodes{2, 1});
  click(JoinNodes{3, 0});
  click(PlaceNode{12, 4});  // its disc lies over the line of 1-2
  click(JoinNodes{4, 3});
  menu(history.RemoveEdge("1-2"));
  click(JoinNodes{1, 3});
  menu(history.RemoveNode(0));
  click(PlaceNode{6, 0});  // the number of the removed node is free again
  click(JoinNodes{0, 4});
  menu(history.RemoveNode(4));
  history.StartOver(graph::Generate(graph::GeneratorKind::Cycle, {.nodes = 5}));
  menu(true);
  click(PlaceNode{10, 5});
  click(JoinNodes{5, 2});
  menu(history.RemoveEdge("0-4"));
  click(JoinNodes{5, 0});
  menu(history.RemoveNode(2));
  click(PlaceNode{14, 2});
  click(JoinNodes{2, 5});
  history.StartOver({});
  menu(true);
  click(PlaceNode{4, 0});
  click(PlaceNode{5, 1});
  click(EraseLabels{});
  click(JoinNodes{1, 0});
  click(PlaceNode{9, 2});
  ASSERT_EQ(seen.size(), 31u);
  // Each graph the history makes anew is the one the window had painted step by step.
  ExpectSame(history.Present(), seen.back());

  for (std::size_t i = seen.size() - 1; i-- > 0;) {
    ASSERT_TRUE(history.Undo());
    ExpectSame(history.Present(), seen[i]);
  }
  EXPECT_FALSE(history.CanUndo());
  for (std::size_t i = 1; i < seen.size(); ++i) {
    ASSERT_TRUE(history.Redo());
    ExpectSame(history.Present(), seen[i]);
  }
  EXPECT_FALSE(history.Redo());
}

TEST(EditHistory, ARemovedEdgeOrNodeLeavesThePictureAsIfItHadNeverBeenMade) {
  EditHistory history(false);
  const graph::EditSteps steps{PlaceNode{0, 0}, PlaceNode{2, 1}, PlaceNode{1, 2}, EraseLabels{},
                               JoinNodes{0, 1}, JoinNodes{2, 1}, PlaceNode{7, 3}, JoinNodes{3, 2}};
  for (const graph::EditStep& step : steps) history.Record(step);

  // 0-1 runs over the disc of node 2; without it the disc is whole again.
  ASSERT_TRUE(history.RemoveEdge("0-1"));
  ExpectSame(history.Present(),
             BuiltByClicks({PlaceNode{0, 0}, PlaceNode{2, 1}, PlaceNode{1, 2}, EraseLabels{},
                            JoinNodes{2, 1}, PlaceNode{7, 3}, JoinNodes{3, 2}}));
  EXPECT_FALSE(history.RemoveEdge("0-1"));

  // Node 2 goes with both its edges; its position is free, and had no label
  // left when the labels were erased.
  ASSERT_TRUE(history.RemoveNode(2));
  const BuiltGraph without =
      BuiltByClicks({PlaceNode{0, 0}, PlaceNode{2, 1}, EraseLabels{}, PlaceNode{7, 3}});
  ExpectSame(history.Present(), without);
  EXPECT_EQ(history.Present().store.NodeList, (TextList{"0", "1", "3"}));
  EXPECT_EQ(history.Present().store.EdgeList, (TextList{}));
  EXPECT_EQ(history.Present().store.NodePosition[2], -1);
  EXPECT_FALSE(history.RemoveNode(2));
  // A new node of the freed number has none of the old one's edges, and an
  // edge of its own is the one removed.
  history.Record(PlaceNode{12, 2});
  EXPECT_EQ(history.Present().store.EdgeList, (TextList{}));
  history.Record(JoinNodes{1, 2});
  ASSERT_TRUE(history.RemoveEdge("1-2"));
  EXPECT_EQ(history.Present().store.EdgeList, (TextList{}));

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(history.Undo());
  EXPECT_EQ(history.Present().store.EdgeList, (TextList{"1-2", "2-3"}));
}

TEST(EditHistory, AGraphChangedByOtherMeansBeginsTheHistoryAgain) {
  EditHistory history(true);
  history.Record(PlaceNode{3, 0});
  BuiltGraph imported = history.Present();
  imported.store.NodeList = TextList{"0", "1"};
  imported.store.EdgeList = TextList{"0-1"};

  history.Follow(history.Present());
  EXPECT_TRUE(history.CanUndo());
  history.Follow(imported);
  EXPECT_FALSE(history.CanUndo());
  ExpectSame(history.Present(), imported);
  // Only the steps made since can be taken back, down to the imported graph.
  history.Record(PlaceNode{4, 2});
  EXPECT_FALSE(history.RemoveNode(0));
  ASSERT_TRUE(history.RemoveNode(2));
  ExpectSame(history.Present(), imported);
}

}  // namespace
