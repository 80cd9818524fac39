// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <cstdint>
#include <vector>

#include "BuildModeFixture.h"
#include "common/BuildMenu.h"
#include "common/GraphCircleWindow.h"
#include "graph/CircleLayout.h"
#include "graph/Drawing.h"
#include "graph/EditHistory.h"
#include "klikan/MarkColours.h"
#include "support/TempFolder.h"

namespace {

using graph::GeneratorKind;
using graph::GeneratorParameters;
using platform::TextList;
using testsupport::BuildModeTest;
using testsupport::Rgb;

// klikan in its build mode, with what the current graph announces counted.
class BuildModeMenu : public BuildModeTest {
 protected:
  // Drives the build mode through the context menu, the buttons and Ctrl+Z, and checks that graph,
  // drawing, undo history and announcements agree. Tests queue the answers to dialogs first, then
  // trigger an entry or button and read the store or the picture. The main window must be active
  // before a test runs, since Qt holds back a window's shortcuts while it is inactive. The last
  // tests cover the separate window that shows a graph on a circle.
  BuildModeMenu() {
    Form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  // Sending the event returns once it is handled, so the menu has to open without blocking for the
  // visibility check to hold. The event carries the point twice, in the picture's coordinates and
  // on the screen.
  void OpenMenuAt(QPoint place) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, Form().Image1->mapToGlobal(place));
    QApplication::sendEvent(Form().Image1, &event);
    ASSERT_TRUE(Form().ContextMenu1->Menu().isVisible());
  }
  // Triggering an action in code does not close the menu as a click would, so it is hidden by hand
  // before the next step.
  void Choose(QAction* entry) {
    ASSERT_TRUE(entry->isVisible());
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    Form().ContextMenu1->Menu().hide();
  }
  // The answer has to be queued before the entry is chosen, because choosing it asks for the
  // parameters at once. The entries are indexed by the numeric value of the kind, so both must
  // keep the same order.
  void Generate(GeneratorKind kind, const GeneratorParameters& parameters) {
    dialogs.AnswerGenerator(parameters);
    OpenMenuAt({5, 5});
    Choose(Form().BuildMenu1->Generate[static_cast<std::size_t>(kind)]);
  }
  void Undo() { QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier); }

  int graphChanges = 0;
  // Base classes are built first, so the switch to the build mode in the base constructor is not
  // counted. As a member of the derived class, the subscription is destroyed before the program it
  // listens to.
  graph::CurrentGraph::Subscription counting =
      program.Current.Subscribe([this](graph::Changes what) {
        if (what.Has(graph::Change::Graph) && what.Has(graph::Change::Picture)) ++graphChanges;
      });
};

TEST_F(BuildModeMenu, AGeneratedGraphAndEachUndoAreAnnouncedAsChangesOfGraphAndPicture) {
  const QImage emptyGrid = Drawing();
  EXPECT_EQ(emptyGrid, graph::EmptyGrid(true).picture.Image());
  PlaceNode(3);
  Generate(GeneratorKind::Path, {.nodes = 3});
  // One for the node placed by hand and one for the whole generated path: a generator announces
  // its graph once, not node by node.
  EXPECT_EQ(graphChanges, 2);
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2"}));
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2"}));
  EXPECT_EQ(program.Current.Drawing(), graph::KnownDrawing::BuildMode);
  // A generated graph counts as having its nodes finished, so joining is open at once; undoing it
  // below has to swap both buttons back together with the graph.
  EXPECT_FALSE(Form().BitBtn11->isEnabled());
  EXPECT_TRUE(Form().Button2->isEnabled());
  JoinNodes(2, 0);
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2", "0-2"}));

  Undo();
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2"}));
  Undo();
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0"}));
  EXPECT_EQ(Form().Store.NodePosition[0], 3);
  EXPECT_TRUE(Form().BitBtn11->isEnabled());
  EXPECT_FALSE(Form().Button2->isEnabled());
  Undo();
  EXPECT_EQ(Form().Store.NodeList, (TextList{}));
  EXPECT_EQ(Drawing(), emptyGrid);
  // Three steps and three undos make six; the undo after them has nothing left to take back and
  // must announce nothing.
  EXPECT_EQ(graphChanges, 6);
  Undo();
  EXPECT_EQ(graphChanges, 6);
}

TEST_F(BuildModeMenu, AnUndoIsHeardOnceWithTheUndoneGraphAlreadyInTheStore) {
  PlaceNode(3);
  PlaceNode(5);
  ASSERT_EQ(Form().Store.NodeList, (TextList{"0", "1"}));
  std::vector<TextList> heard;
  const graph::CurrentGraph::Subscription listening =
      program.Current.Subscribe([this, &heard](graph::Changes what) {
        if (what.Has(graph::Change::Graph)) heard.push_back(program.Current.Store().NodeList);
      });
  Undo();
  // An announcement sent before the store was changed would have recorded both nodes, and a second
  // announcement would have added a second entry.
  EXPECT_EQ(heard, (std::vector<TextList>{TextList{"0"}}));
}

// The seed a random generator offers comes from the program's one generator,
// here seeded with 5: its first draws below 1000000 are 221993 and 55180.
TEST_F(BuildModeMenu, ARandomGeneratorIsOfferedASeedFromTheProgramsOwnChance) {
  program.Random.Seed(5);
  for (const GeneratorKind kind : {GeneratorKind::Random, GeneratorKind::PlantedClique}) {
    OpenMenuAt({5, 5});
    Choose(Form().BuildMenu1->Generate[static_cast<std::size_t>(kind)]);
  }
  std::vector<std::uint32_t> offered;
  for (const auto& asked : dialogs.generatorsAsked) offered.push_back(asked.offered.seed);
  EXPECT_EQ(offered, (std::vector<std::uint32_t>{221993, 55180}));
}

TEST_F(BuildModeMenu, OutsideTheBuildModeTheMenuHasNoBuildEntriesAndTheKeysDoNothing) {
  PlaceNode(3);
  ChooseItem(0);
  const int before = graphChanges;
  Undo();
  EXPECT_EQ(graphChanges, before);
  EXPECT_EQ(Form().Store.NodeList, graph::ExampleGraph1().nodes);
  OpenMenuAt({5, 5});
  for (QAction* entry :
       {Form().BuildMenu1->Undo, Form().BuildMenu1->Redo, Form().BuildMenu1->RemoveNode,
        Form().BuildMenu1->RemoveEdge, Form().BuildMenu1->Generators->menuAction()}) {
    EXPECT_FALSE(entry->isVisible()) << entry->text().toStdString();
  }
  EXPECT_TRUE(Form().SavePicture->isVisible());
  Form().ContextMenu1->Menu().hide();

  // Back in the build mode, the graph begun there is the first one undo reaches.
  ChooseItem(2);
  PlaceNode(5);
  Undo();
  EXPECT_EQ(Form().Store.NodeList, (TextList{}));
  // A second undo must not reach the node placed on 3 before the build mode was left.
  Undo();
  EXPECT_EQ(Form().Store.NodeList, (TextList{}));
}

TEST_F(BuildModeMenu, AfterAnImportOnlyTheStepsSinceAreTakenBack) {
  testsupport::TempFolder folder;
  BuildSmallGraph();
  // The names are given without endings and read back with them below: the export adds .bmp to the
  // picture and .txt to both lists.
  AnswerDialogs(folder.Path("g"), folder.Path("g"), folder.Path("g-edges"));
  Click(Form().BitBtn5);
  ChooseItem(0);
  ChooseItem(2);
  // This step lies before the import, so the second undo at the end must not reach it.
  PlaceNode(4);
  AnswerDialogs(folder.Path("g.bmp"), folder.Path("g.txt"), folder.Path("g-edges.txt"));
  Click(Form().BitBtn4);
  ASSERT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2"}));
  const QImage imported = Drawing();
  PlaceNode(0);
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2", "3"}));
  Undo();
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2"}));
  EXPECT_EQ(Form().Store.EdgeList, (TextList{"0-1", "1-2"}));
  EXPECT_EQ(Drawing(), imported);
  Undo();
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "1", "2"}));
}

TEST_F(BuildModeMenu, TheDrawingIsSavedWithTheCliqueMarkedOnIt) {
  testsupport::TempFolder folder;
  ChooseItem(0);
  Click(Form().BitBtn6);
  Form().ListBox1->setCurrentRow(0);  // (0-1-3-4)
  ASSERT_EQ(ShownAtNode(0), Rgb(klikan::FoundMark.colour));
  dialogs.Answer(folder.Path("marked.png"));
  OpenMenuAt({5, 5});
  Choose(Form().SavePicture);
  const QImage png(QString::fromStdString(folder.Path("marked.png")));
  // The drawing, and under it its caption.
  ASSERT_EQ(png.width(), 2200);
  ASSERT_GT(png.height(), 1200);
  for (int node : {0, 1, 3, 4}) {
    // The picture is saved at four times its size, so the points scale too: node 4 has its centre
    // at (273, 150), the point inside its disc at (258, 135), and in the file that is (1032, 540).
    EXPECT_EQ(png.pixel(InsideDisc(Example1Node(node)) * 4), Rgb(klikan::FoundMark.colour)) << node;
  }
  for (int node : {2, 5, 6, 7, 8}) {
    EXPECT_EQ(png.pixel(InsideDisc(Example1Node(node)) * 4), qRgb(255, 255, 255)) << node;
  }
  // The list keeps its choice: saving the picture changes nothing shown.
  EXPECT_EQ(Form().ListBox1->currentRow(), 0);
}

TEST_F(BuildModeMenu, RemovingANodeIsAnnouncedAndLeavesItsPositionFree) {
  BuildSmallGraph();
  const int before = graphChanges;
  OpenMenuAt({172, 60});  // position 1, which holds no node
  EXPECT_FALSE(Form().BuildMenu1->RemoveNode->isEnabled());
  Form().ContextMenu1->Menu().hide();
  OpenMenuAt({273, 60});  // node 1 on position 2
  Choose(Form().BuildMenu1->RemoveNode);
  EXPECT_EQ(graphChanges, before + 1);
  // Both edges end in node 1 and go with it; node 2 keeps its name instead of moving up to "1".
  EXPECT_EQ(Form().Store.NodeList, (TextList{"0", "2"}));
  EXPECT_EQ(Form().Store.EdgeList, (TextList{}));
  StepTo(Form().UpDown4, 2);
  EXPECT_EQ(Form().Edit6->text(), QStringLiteral("2"));
}

// Seven nodes all joined the grid cannot show clean: the menu's window shows
// them on a circle, the main drawing stays the grid's; a graph it can show, or
// an undo, takes the circle away.
TEST_F(BuildModeMenu, AGraphTheGridCannotShowCleanIsDrawnOnACircleOfItsOwn) {
  Generate(GeneratorKind::Complete, {.nodes = 7});
  common::GraphCircleWindow* circle = Form().BuildMenu1->Circle;
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->isVisible());
  EXPECT_EQ(circle->windowTitle(), QStringLiteral("Cliquen-Problem: Graph im Kreis"));
  EXPECT_EQ(circle->CaptionLabel->text(),
            QStringLiteral("Vollständiger Graph, 7 Knoten: auf dem Raster laufen manche Kanten "
                           "durch Knoten, hier im Kreis keine."));
  // Node 0 at the top of the circle, its disc outlined (grey where smoothed), white inside.
  const QImage drawn = circle->Drawing();
  const graph::CircleSpot top = graph::OnCircle(0, 7);
  const auto x = static_cast<int>(top.x);
  EXPECT_LT(qGray(drawn.pixel(x, static_cast<int>(top.y - graph::CircleDiscRadius))), 160);
  EXPECT_EQ(drawn.pixel(x - 8, static_cast<int>(top.y) - 6), qRgb(255, 255, 255));
  EXPECT_EQ(Form().Store.NodeList.Count(), 7);
  Undo();
  EXPECT_FALSE(circle->isVisible());
  Generate(GeneratorKind::Complete, {.nodes = 7});
  EXPECT_TRUE(circle->isVisible());
  // A star of five nodes fits the grid without an edge running through a node, so the circle has
  // to go.
  Generate(GeneratorKind::Star, {.nodes = 5});
  EXPECT_FALSE(circle->isVisible());
}

// The circle shows the graph as it was made: a node placed by hand takes it
// away, as an undo does. Made from another window, whose graph is announced
// once after the circle is shown, the circle stays.
TEST_F(BuildModeMenu, AnEditByHandTakesTheCircleAway) {
  Generate(GeneratorKind::Complete, {.nodes = 7});
  common::GraphCircleWindow* circle = Form().BuildMenu1->Circle;
  ASSERT_TRUE(circle->isVisible());
  // The generator chooses the positions of its nodes, so a free one is searched for instead of
  // assumed.
  int free = 0;
  while (Form().Store.PositionUsed[static_cast<std::size_t>(free)] != 0) ++free;
  PlaceNode(free);
  EXPECT_FALSE(circle->isVisible());
  // This time the generator is called directly, as another window would do it, and not through the
  // context menu.
  dialogs.AnswerGenerator(GeneratorParameters{.nodes = 7});
  Form().GenerateInBuildMode(GeneratorKind::Complete, &Form());
  EXPECT_TRUE(circle->isVisible());
}

}  // namespace
