// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "BuildModeFixture.h"
#include "graph/Drawing.h"
#include "graph/Grid.h"
#include "support/TempFolder.h"

namespace {

using platform::TextList;
using testsupport::BuildModeTest;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// Drives the build tools through their real controls and compares the stored graph, the messages
// and the drawing with what is expected. Sketch paints the expected picture with the graph
// library's own primitives, so drawings are compared as whole images. The usual order is to place
// nodes, click BitBtn11 and then join nodes, because the edge tools are disabled until that click.
// Imports read files written to a temporary folder, and the answers to the file dialogs are queued
// before the button is clicked.
const std::string ErrorCaption = "Cliquen-Problem: Error";

// The drawing the build tools should have made, painted with the primitives
// one by one on a picture of its own.
class Sketch {
 public:
  // The store gets its grid and its empty occupancy before the labels are painted from it.
  Sketch() {
    graph::BuildGrid(store_);
    graph::ResetOccupancy(store_);
    graph::DrawPositionLabels(store_, canvas_);
  }
  // The position is marked as used in the sketch's store because EraseFreeLabels works from that
  // same store later. Returning the sketch lets the steps be chained in painting order.
  Sketch& Node(int position, const std::string& name) {
    store_.PositionUsed[static_cast<std::size_t>(position)] = 1;
    graph::DrawNode(store_, canvas_, position, name);
    return *this;
  }
  // Takes positions, not node names, and the order of the two ends counts for the painted line.
  Sketch& Edge(int position1, int position2) {
    graph::DrawEdge(store_, canvas_, position1, position2);
    return *this;
  }
  Sketch& EraseFreeLabels() {
    graph::EraseFreeLabels(store_, canvas_);
    return *this;
  }
  // The reference is valid as long as the sketch lives. A temporary sketch can be used inside one
  // comparison, but its image must not be kept by reference.
  const QImage& Image() { return picture_.Image(); }

 private:
  // The order of these members matters: the canvas is taken from the picture, so the picture has
  // to be initialised first.
  graph::GraphStore store_;
  platform::Picture picture_ = graph::BlankSurface(true);
  platform::Canvas canvas_ = picture_.GetCanvas();
};

// The table is indexed by node number, and -1 stands for a node without a position. Zero would not
// do, since 0 is a valid position.
std::array<std::int32_t, 15> Unplaced() {
  std::array<std::int32_t, 15> table{};
  table.fill(-1);
  return table;
}

using BuildTools = BuildModeTest;

TEST_F(BuildTools, NamesNodesInTheOrderOfPlacement) {
  PlaceNode(7);
  EXPECT_EQ(Form().Edit6->text(), QStringLiteral("7!"));
  PlaceNode(2);
  PlaceNode(11);

  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2"}));
  // The two tables run in opposite directions: NodePosition goes from node number to position,
  // PositionUsed from position to a flag. Node 0 on position 7 therefore sets positions[0] = 7 and
  // used[7] = 1.
  std::array<std::int32_t, 15> positions = Unplaced();
  positions[0] = 7;
  positions[1] = 2;
  positions[2] = 11;
  EXPECT_EQ(Form().Store.NodePosition, positions);
  std::array<std::uint8_t, 15> used{};
  used[2] = used[7] = used[11] = 1;
  EXPECT_EQ(Form().Store.PositionUsed, used);
  EXPECT_EQ(Drawing(), Sketch().Node(7, "0").Node(2, "1").Node(11, "2").Image());
  // Editing leaves the cached counts at the 0 the selection set.
  EXPECT_EQ(Form().Store.NodeCount, 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BuildTools, PositionDisplayMarksTakenPositions) {
  PlaceNode(7);
  StepTo(Form().UpDown4, 8);
  EXPECT_EQ(Form().Edit6->text(), QStringLiteral("8"));
  StepTo(Form().UpDown4, 7);
  EXPECT_EQ(Form().Edit6->text(), QStringLiteral("7!"));
}

TEST_F(BuildTools, RefusesATakenPositionAndASixteenthNode) {
  // Counting down puts node "0" on 14 and node "14" on 0, which fills the whole grid.
  for (int p = 14; p >= 0; --p) PlaceNode(p);
  const TextList nodes = Form().Store.NodeList;
  const auto positions = Form().Store.NodePosition;
  const QImage drawing = Drawing();
  for (int p : {0, 7, 14}) {
    // Shown dialogs pile up in the list, so it is emptied to count the one message of this
    // attempt.
    dialogs.shown.clear();
    PlaceNode(p);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Position schon belegt!");
    EXPECT_EQ(dialogs.Messages()[0].caption, ErrorCaption);
    EXPECT_EQ(Form().Edit6->text(), QString::number(p) + '!');
  }
  EXPECT_EQ(Form().Store.NodeList.Count(), 15u);
  EXPECT_EQ(Form().Store.NodeList, nodes);
  EXPECT_EQ(Form().Store.NodePosition, positions);
  EXPECT_EQ(Drawing(), drawing);
}

TEST_F(BuildTools, EraseOpensTheEdgeToolsOnceAGraph) {
  PlaceNode(3);
  EXPECT_FALSE(Form().Button2->isEnabled());
  EXPECT_FALSE(Form().UpDown2->isEnabled());
  EXPECT_FALSE(Form().UpDown3->isEnabled());

  Click(Form().BitBtn11);
  EXPECT_FALSE(Form().BitBtn11->isEnabled());
  for (QWidget* control : std::initializer_list<QWidget*>{
           Form().Button2, Form().UpDown2, Form().UpDown3, Form().Button1, Form().UpDown4}) {
    EXPECT_TRUE(control->isEnabled());
  }
  // The erased labels belong to the free positions; the disc of the node on 3 stays.
  EXPECT_EQ(Drawing(), Sketch().Node(3, "0").EraseFreeLabels().Image());

  // Nodes can still be placed; the erase button stays off until a new graph.
  PlaceNode(4);
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1"}));
  EXPECT_FALSE(Form().BitBtn11->isEnabled());
  // Leaving the build mode and coming back starts a new graph, which resets the tools to their
  // first state.
  ChooseItem(0);
  ChooseItem(2);
  EXPECT_TRUE(Form().BitBtn11->isEnabled());
  EXPECT_FALSE(Form().Button2->isEnabled());
}

// Thirteen nodes leave positions 0 and 1 free and the numbers 13 and 14 unused, which the tests
// need for edges to missing nodes.
class EdgeTools : public BuildModeTest {
 protected:
  // Nodes 0 to 12, node i on position 14 - i, so that numbers and positions differ.
  EdgeTools() {
    for (int i = 0; i <= 12; ++i) PlaceNode(14 - i);
    Click(Form().BitBtn11);
  }
};

TEST_F(EdgeTools, StoresTheSmallerNumberFirstAndDrawsFromTheFirstEnd) {
  JoinNodes(5, 2);
  JoinNodes(12, 3);
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"2-5", "3-12"}));
  // The fields keep the ends as the user set them, 12 and 3, while the list holds "3-12".
  EXPECT_EQ(Form().Edit4->text(), QStringLiteral("12"));
  EXPECT_EQ(Form().Edit5->text(), QStringLiteral("3"));
  Sketch expected;
  for (int i = 0; i <= 12; ++i) expected.Node(14 - i, std::to_string(i));
  // Node i is on position 14 - i, so joining 5 with 2 draws from 9 to 12, and joining 12 with 3
  // draws from 2 to 11. The labels are erased before the edges are drawn, as in the program's run.
  expected.EraseFreeLabels().Edge(9, 12).Edge(2, 11);
  EXPECT_EQ(Drawing(), expected.Image());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EdgeTools, RefusesInvalidEdges) {
  JoinNodes(5, 2);
  JoinNodes(12, 3);
  const QImage drawing = Drawing();
  struct Ends {
    int first;
    int second;
  };
  // The pairs cover an existing edge in either direction, a node joined to itself, and a missing
  // node as second end, as first end and as both.
  const Ends refused[] = {{2, 5}, {5, 2}, {3, 12}, {4, 4}, {0, 13}, {13, 0}, {13, 14}};
  for (const Ends& ends : refused) {
    SCOPED_TRACE(std::to_string(ends.first) + "-" + std::to_string(ends.second));
    dialogs.shown.clear();
    JoinNodes(ends.first, ends.second);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Ungültige Kante!");
    EXPECT_EQ(dialogs.Messages()[0].caption, ErrorCaption);
  }
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"2-5", "3-12"}));
  EXPECT_EQ(Drawing(), drawing);
}

TEST_F(BuildTools, JoinsImportedNodesOnlyWhenPlacedByHand) {
  PlaceNode(0);
  PlaceNode(1);
  TempFolder folder;
  WriteBytes(folder.Path("n.txt"), "0\r\n1\r\n2\r\n3\r\n");
  WriteBytes(folder.Path("e.txt"), "3-1\r\n");
  // No picture is given, as if that dialog had been cancelled, and the import still takes the
  // nodes and edges.
  AnswerDialogs(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  ASSERT_EQ(Form().RadioGroup1->ItemIndex(), 2);
  Click(Form().BitBtn11);
  // Drops whatever the import has shown, so that the messages counted below come from joining
  // alone.
  dialogs.shown.clear();

  JoinNodes(0, 1);
  EXPECT_TRUE(dialogs.shown.empty());
  // Node 2 is known from the file but was never placed, so there is no point to draw the edge to.
  JoinNodes(0, 2);
  JoinNodes(3, 1);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Ungültige Kante!", "Ungültige Kante!"}));
  // The imported edge keeps its spelling "3-1"; the smaller number goes first in edges joined by
  // hand.
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"3-1", "0-1"}));

  // A node placed now takes the next name the list does not hold.
  PlaceNode(7);
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2", "3", "4"}));
  dialogs.shown.clear();
  JoinNodes(4, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"3-1", "0-1", "0-4"}));
}

TEST_F(BuildTools, RefusesAnEdgePresentInTheOtherOrder) {
  // All four nodes are placed by hand, so a missing position cannot be the reason for the refusal
  // below.
  for (int p = 0; p < 4; ++p) PlaceNode(p);
  TempFolder folder;
  WriteBytes(folder.Path("n.txt"), "0\r\n1\r\n2\r\n3\r\n");
  WriteBytes(folder.Path("e.txt"), "3-1\r\n");
  AnswerDialogs(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  Click(Form().BitBtn11);
  dialogs.shown.clear();
  JoinNodes(1, 3);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Ungültige Kante!"});
  EXPECT_EQ(Form().Store.EdgeList, TextList{"3-1"});
}

TEST_F(BuildTools, GivesNoNameTwiceAfterTheSearchRemovedANode) {
  PlaceNode(0);
  PlaceNode(1);
  PlaceNode(2);
  Click(Form().BitBtn11);
  JoinNodes(1, 2);
  // Node "0" has no edge, and the search takes it out of the node list. The list then starts with
  // "1", while NodePosition is still indexed by number and not by place in the list.
  Click(Form().BitBtn6);
  ASSERT_EQ(Form().Store.NodeList, (TextList{"1", "2"}));

  // Neither "2" (in the list) nor "0" (its disc is still drawn) is free.
  PlaceNode(5);
  EXPECT_EQ(Form().Store.NodeList, (TextList{"1", "2", "3"}));
  EXPECT_EQ(Form().Store.NodePosition[2], 2);
  EXPECT_EQ(Form().Store.NodePosition[3], 5);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(BuildTools, NamesNodesAfterAnImportOfMoreThanFifteenNames) {
  TempFolder folder;
  std::string names;
  // The letters a to t give twenty names, more than the fifteen entries of the position table, and
  // none of them is a number.
  for (char c = 'a'; c <= 't'; ++c) names += std::string(1, c) + "\r\n";
  WriteBytes(folder.Path("n.txt"), names);
  WriteBytes(folder.Path("e.txt"), "a-b\r\n");
  AnswerDialogs(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  ASSERT_EQ(Form().Store.NodeList.Count(), 20u);

  PlaceNode(4);
  EXPECT_EQ(Form().Store.NodeList.Count(), 21u);
  // The new node is entry 20 of the list but gets the number 0, the first one free, and its
  // position is stored under that number.
  EXPECT_EQ(Form().Store.NodeList[20], "0");
  EXPECT_EQ(Form().Store.NodePosition[0], 4);
}

TEST_F(BuildTools, RefusesANodeWhenNoNumberIsLeft) {
  TempFolder folder;
  std::string names;
  // The file uses up the numbers 0 to 14 without placing a node, so the positions are free and the
  // numbers alone cause the refusal.
  for (int i = 0; i < 15; ++i) names += std::to_string(i) + "\r\n";
  WriteBytes(folder.Path("n.txt"), names);
  WriteBytes(folder.Path("e.txt"), "0-1\r\n");
  AnswerDialogs(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  const TextList nodes = Form().Store.NodeList;
  const QImage drawing = Drawing();
  dialogs.shown.clear();

  PlaceNode(6);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, "Keine freie Knotennummer von 0 bis 14!");
  EXPECT_EQ(dialogs.Messages()[0].caption, ErrorCaption);
  EXPECT_EQ(Form().Store.NodeList, nodes);
  // A refused node must leave no trace: no position is stored, none is marked as used, and the
  // display shows "6" without the exclamation mark.
  EXPECT_EQ(Form().Store.NodePosition, Unplaced());
  EXPECT_EQ(Form().Store.PositionUsed, (std::array<std::uint8_t, 15>{}));
  EXPECT_EQ(Form().Edit6->text(), QStringLiteral("6"));
  EXPECT_EQ(Drawing(), drawing);
}

}  // namespace
