// SPDX-License-Identifier: MIT
#include "common/BuildMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/GraphCircleWindow.h"
#include "graph/Generators.h"
#include "klikbau/Unit1.h"
#include "platform/PictureBox.h"
#include "platform/UpDown.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using graph::GeneratorKind;
using graph::GeneratorParameters;
using platform::TextList;
using testsupport::ReadBytes;
using testsupport::TempFolder;

// The press and the release are delivered before this returns, so the handler has run by the time
// the next line looks at the window.
void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// At most one of the two loops runs, and a spinner already at the value gets no click. Neither
// loop has another way out, so the spinner must be enabled and the value within its range.
void StepTo(platform::UpDown* spinner, int value) {
  while (spinner->Position() < value) Click(spinner->UpButton());
  while (spinner->Position() > value) Click(spinner->DownButton());
}

// One builder window, driven through its controls, its keys and the menu of its drawing.
struct Builder {
  // Declared before the form, which takes a reference to it: the dialogs are made first and
  // destroyed last.
  testsupport::ScriptedWindowDialogs dialogs;
  klikbau::TForm1 form{dialogs};

  // Key presses reach the window's shortcuts only while it is active, so the constructor waits for
  // that before a test sends one. The check is an EXPECT because a fatal ASSERT cannot be used in
  // a constructor.
  Builder() {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // The button takes its position from UpDown1, so the spinner has to be set first. The node gets
  // the next free number, not one the caller names.
  void PlaceNode(int position) {
    StepTo(form.UpDown1, position);
    Click(form.BitBtn4);
  }
  // Needs the joining stage: UpDown2 and UpDown3 are disabled while nodes are being placed, until
  // BitBtn6 is clicked or a graph is generated. The two ends may come in either order; 2 and 1 are
  // listed as "1-2".
  void JoinNodes(int first, int second) {
    StepTo(form.UpDown2, first);
    StepTo(form.UpDown3, second);
    Click(form.BitBtn5);
  }
  // Nodes 0, 1 and 2 on the positions 7, 2 and 11, joined 0-1 and 2-1.
  void ThreeNodesTwoEdges() {
    PlaceNode(7);
    PlaceNode(2);
    PlaceNode(11);
    // Has to stand between placing and joining, since it enables the controls that JoinNodes uses.
    Click(form.BitBtn6);
    JoinNodes(0, 1);
    JoinNodes(2, 1);
  }
  // Plays a list of edit steps through the controls, in the order given. From a placing step only
  // the position is used; the node number in it has to agree with the order of placing, because
  // the window numbers the nodes itself.
  void Clicks(const graph::EditSteps& steps) {
    for (const graph::EditStep& step : steps) {
      if (const auto* place = std::get_if<graph::PlaceNode>(&step)) {
        PlaceNode(place->position);
      } else if (const auto* join = std::get_if<graph::JoinNodes>(&step)) {
        JoinNodes(join->first, join->second);
      } else {
        // Whatever is neither a placing nor a joining counts as the erasing of the labels, so a
        // further kind of step would need its own branch above.
        Click(form.BitBtn6);
      }
    }
  }

  // Opens the drawing's menu as the right button does at the place.
  void OpenMenuAt(QPoint place) {
    // The event carries the place twice, relative to the drawing and on the screen. sendEvent
    // handles it at once, so the menu can be checked on the next line.
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, form.Image1->mapToGlobal(place));
    QApplication::sendEvent(form.Image1, &event);
    // A failed ASSERT leaves this helper, not the test that called it; the test runs on with the
    // failure recorded.
    ASSERT_TRUE(form.ContextMenu1->isVisible());
  }
  // Triggers the entry directly instead of clicking it, so the menu does not close by itself and
  // is hidden afterwards. OpenMenuAt has to come first, as the entries are enabled according to
  // the place the menu was opened for.
  void Choose(QAction* entry) {
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    form.ContextMenu1->hide();
  }

  void Generate(GeneratorKind kind, const GeneratorParameters& parameters) {
    // The answer is queued before the entry is chosen, because the dialog asks for it while the
    // entry is being triggered.
    dialogs.AnswerGenerator(parameters);
    OpenMenuAt({5, 5});
    // The kind serves as an index, so the entries in the menu's array have to stand in the order
    // of the enumeration.
    Choose(form.BuildMenu1->Generate[static_cast<std::size_t>(kind)]);
  }

  // Queues the answers in the order the export asks for them: picture, nodes, edges. The names
  // have no suffix because the program appends it: the stem "clicked" ends up as clicked.bmp,
  // clicked-nodes.txt and clicked-edges.txt.
  void Export(const TempFolder& folder, const std::string& stem) {
    dialogs.Answer(folder.Path(stem));
    dialogs.Answer(folder.Path(stem + "-nodes"));
    dialogs.Answer(folder.Path(stem + "-edges"));
    Click(form.BitBtn3);
  }

  // A snapshot of what an edit can change, kept by value so that later edits of the window leave
  // it alone.
  struct Seen {
    TextList nodes, edges;
    std::array<std::uint8_t, graph::PositionCount> used;
    std::array<std::int32_t, graph::PositionCount> positions;
    QImage picture;
    // Tells the placing stage from the joining stage, which the lists and the picture need not
    // show.
    bool eraseEnabled;
  };
  // The values are matched to the members of Seen by their order, so a new member has to be added
  // at the same place in both.
  Seen Now() const {
    return {form.Store.NodeList,     form.Store.EdgeList,       form.Store.PositionUsed,
            form.Store.NodePosition, form.Image1->ShownImage(), form.BitBtn6->isEnabled()};
  }
};

// Uses EXPECT throughout, so one run reports every part that differs. The step number only marks
// the messages.
void ExpectSeen(const Builder::Seen& actual, const Builder::Seen& expected, std::size_t step) {
  EXPECT_EQ(actual.nodes, expected.nodes) << "after step " << step;
  EXPECT_EQ(actual.edges, expected.edges) << "after step " << step;
  EXPECT_EQ(actual.used, expected.used) << "after step " << step;
  EXPECT_EQ(actual.positions, expected.positions) << "after step " << step;
  EXPECT_TRUE(actual.picture == expected.picture) << "picture after step " << step;
  EXPECT_EQ(actual.eraseEnabled, expected.eraseEnabled) << "after step " << step;
}

struct Generated {
  GeneratorKind kind;
  GeneratorParameters parameters;
};

class GeneratedInTheBuilder : public ::testing::TestWithParam<Generated> {};

// Builds one graph in two windows, once from the menu and once click by click, and compares the
// exported files byte for byte. The node placed beforehand would show up as a difference if
// generating did not clear it away.
TEST_P(GeneratedInTheBuilder, ExportsTheFilesOfTheSameGraphBuiltByClicks) {
  TempFolder folder;
  Builder generated;
  generated.PlaceNode(4);  // replaced by the generated graph
  generated.Generate(GetParam().kind, GetParam().parameters);
  generated.Export(folder, "generated");

  Builder clicked;
  // The steps are computed a second time here, so the graphs agree only if the generator gives the
  // same steps for the same parameters. For the random kinds the seed sees to that.
  clicked.Clicks(graph::Generate(GetParam().kind, GetParam().parameters));
  clicked.Export(folder, "clicked");

  for (const char* file : {".bmp", "-nodes.txt", "-edges.txt"}) {
    // Two empty files would also be equal, hence the separate check that there is content.
    const std::string bytes = ReadBytes(folder.Path(std::string("generated") + file));
    EXPECT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes, ReadBytes(folder.Path(std::string("clicked") + file))) << file;
  }
  // Generating leaves the window in the joining stage, as if the labels had been erased by hand.
  EXPECT_FALSE(generated.form.BitBtn6->isEnabled());
  EXPECT_TRUE(generated.form.BitBtn5->isEnabled());
  EXPECT_TRUE(generated.form.UpDown2->isEnabled());
  // One message for the node file and one for the edge file; generating adds none.
  EXPECT_TRUE(generated.dialogs.Messages().size() == 2u);
}

// The cycle of 15 nodes and the multipartite graph with 5 parts of 3 (5 x 3 = 15) fill the whole
// grid of 15 positions; the other kinds leave some free.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, GeneratedInTheBuilder,
    ::testing::Values(Generated{GeneratorKind::Complete, {.nodes = 6}},
                      Generated{GeneratorKind::Cycle, {.nodes = 15}},
                      Generated{GeneratorKind::Path, {.nodes = 4}},
                      Generated{GeneratorKind::Star, {.nodes = 9}},
                      Generated{GeneratorKind::Random, {.nodes = 12, .percent = 40, .seed = 31}},
                      Generated{GeneratorKind::Multipartite, {.parts = 5, .partSize = 3}},
                      Generated{GeneratorKind::PlantedClique,
                                {.nodes = 10, .percent = 30, .cliqueSize = 5, .seed = 77}}));

TEST(BuilderHistory, KeysAndMenuTakeBackAndRedoEveryStepDownToTheEmptyGrid) {
  Builder builder;
  // Entry 0 is the empty grid and entry k the window after step k. The eleven steps below make
  // twelve entries, 0 to 11.
  std::vector<Builder::Seen> seen{builder.Now()};
  // Each action has to be exactly one step of the history, or the entries would no longer match
  // the undos and redos counted below. Turning a spinner is not a step.
  const auto step = [&](auto&& action) {
    action();
    seen.push_back(builder.Now());
  };
  step([&] { builder.PlaceNode(7); });
  step([&] { builder.PlaceNode(2); });
  step([&] { builder.PlaceNode(11); });
  step([&] { Click(builder.form.BitBtn6); });
  step([&] { builder.JoinNodes(0, 1); });
  step([&] { builder.JoinNodes(2, 1); });
  // Taking this step back has to bring back the line that the disc covers, which the comparison of
  // the pictures checks.
  step([&] { builder.PlaceNode(6); });  // over the line of 1-2
  // A whole generated graph counts as one step, and so does the Reset further down.
  step([&] { builder.Generate(GeneratorKind::Star, {.nodes = 4}); });
  step([&] { builder.JoinNodes(3, 1); });
  step([&] { Click(builder.form.BitBtn2); });  // Reset
  step([&] { builder.PlaceNode(14); });
  builder.dialogs.Answer(std::nullopt);  // a refused step is no step
  builder.PlaceNode(14);
  // The one message comes from the refused second node on position 14, so none of the eleven steps
  // showed any.
  ASSERT_EQ(builder.dialogs.Messages().size(), 1u);
  ExpectSeen(builder.Now(), seen.back(), seen.size() - 1);

  // The index is compared before it is lowered: it starts at 11, the body runs with 10 down to 0,
  // and the loop ends without using a wrapped value. Each pass takes back one step and expects the
  // entry before it, even ones by key and odd ones by menu.
  for (std::size_t i = seen.size() - 1; i-- > 0;) {
    if (i % 2 == 0) {
      QTest::keyClick(&builder.form, Qt::Key_Z, Qt::ControlModifier);
    } else {
      builder.OpenMenuAt({5, 5});
      builder.Choose(builder.form.BuildMenu1->Undo);
    }
    ExpectSeen(builder.Now(), seen[i], i);
  }
  builder.OpenMenuAt({5, 5});
  EXPECT_FALSE(builder.form.BuildMenu1->Undo->isEnabled());
  EXPECT_TRUE(builder.form.BuildMenu1->Redo->isEnabled());
  builder.form.ContextMenu1->hide();
  // One more undo at the beginning of the history must change nothing.
  QTest::keyClick(&builder.form, Qt::Key_Z, Qt::ControlModifier);
  ExpectSeen(builder.Now(), seen[0], 0);

  // Goes forward again through entries 1 to 11, taking the three ways of redoing in turn: 1 by
  // Ctrl+Shift+Z, 2 by the menu, 3 by Ctrl+Y, then over again.
  for (std::size_t i = 1; i < seen.size(); ++i) {
    if (i % 3 == 0) {
      QTest::keyClick(&builder.form, Qt::Key_Y, Qt::ControlModifier);
    } else if (i % 3 == 1) {
      QTest::keyClick(&builder.form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
      builder.OpenMenuAt({5, 5});
      builder.Choose(builder.form.BuildMenu1->Redo);
    }
    ExpectSeen(builder.Now(), seen[i], i);
  }
}

TEST(BuilderHistory, TheMenuOnANodeOrAnEdgeRemovesItAsIfItHadNeverBeenMade) {
  Builder builder;
  builder.ThreeNodesTwoEdges();

  // Between the discs on 2 and 7: the edge 0-1, no node.
  builder.OpenMenuAt({274, 105});
  // Positions 2 and 7 lie in one column, with their labels starting at the heights 60 and 150, so
  // height 105 is halfway along the edge.
  EXPECT_FALSE(builder.form.BuildMenu1->RemoveNode->isEnabled());
  builder.Choose(builder.form.BuildMenu1->RemoveEdge);
  // A second window that never had the edge gives the expected state, so leftovers in the picture
  // or the lists would show.
  Builder withoutEdge;
  withoutEdge.Clicks({graph::PlaceNode{7, 0}, graph::PlaceNode{2, 1}, graph::PlaceNode{11, 2},
                      graph::EraseLabels{}, graph::JoinNodes{2, 1}});
  ExpectSeen(builder.Now(), withoutEdge.Now(), 1);
  EXPECT_EQ(builder.form.Store.EdgeList, (TextList{"1-2"}));

  // On the disc of node 2, at position 11: the node goes, and its edge with it.
  builder.OpenMenuAt({180, 230});
  // The edge 1-2 ends at this disc, yet on a node the menu offers the node alone.
  EXPECT_FALSE(builder.form.BuildMenu1->RemoveEdge->isEnabled());
  builder.Choose(builder.form.BuildMenu1->RemoveNode);
  Builder withoutNode;
  withoutNode.Clicks({graph::PlaceNode{7, 0}, graph::PlaceNode{2, 1}, graph::EraseLabels{}});
  ExpectSeen(builder.Now(), withoutNode.Now(), 2);
  EXPECT_EQ(builder.form.Store.NodeList, (TextList{"0", "1"}));
  // -1 marks a number that no node has. Node 2 had the highest number, so nodes 0 and 1 keep
  // theirs.
  EXPECT_EQ(builder.form.Store.NodePosition[2], -1);

  // Off every node and edge, and from the keyboard, there is nothing to remove.
  for (std::optional<QPoint> place : {std::optional<QPoint>({500, 280}), std::optional<QPoint>()}) {
    if (place) {
      builder.OpenMenuAt(*place);
    } else {
      // The empty optional stands for the keyboard. That menu goes by the tools, last set to
      // position 11 and the pair 2 and 1, and both went with node 2.
      QContextMenuEvent key(QContextMenuEvent::Keyboard, {0, 0},
                            builder.form.mapToGlobal(QPoint(0, 0)));
      QApplication::sendEvent(&builder.form, &key);
    }
    EXPECT_FALSE(builder.form.BuildMenu1->RemoveNode->isEnabled());
    EXPECT_FALSE(builder.form.BuildMenu1->RemoveEdge->isEnabled());
    builder.form.ContextMenu1->hide();
  }
}

// The circle shows the graph as it was made: a node placed by hand takes it away.
TEST(BuilderCircle, AnEditByHandTakesTheCircleAway) {
  Builder builder;
  builder.Generate(GeneratorKind::Complete, {.nodes = 7});
  const common::GraphCircleWindow* circle = builder.form.BuildMenu1->Circle;
  // Has to be fatal, as the pointer is used on the next line.
  ASSERT_NE(circle, nullptr);
  ASSERT_TRUE(circle->isVisible());
  // Seven nodes leave at least one of the positions 0 to 7 free, so the search ends well inside
  // the 15 positions wherever the generator put them.
  int free = 0;
  while (builder.form.Store.PositionUsed[static_cast<std::size_t>(free)] != 0) ++free;
  builder.PlaceNode(free);
  EXPECT_FALSE(circle->isVisible());
}

TEST(BuilderHandout, SavesThePictureAsPngSvgAndPdfAndPrintsIt) {
  TempFolder folder;
  Builder builder;
  builder.PlaceNode(0);
  // A name without a suffix becomes a PNG file; otherwise the suffix decides, in small or capital
  // letters, and the name stays as typed.
  for (const char* name : {"plain", "drawing.svg", "drawing.PDF"}) {
    builder.dialogs.Answer(folder.Path(name));
    builder.OpenMenuAt({300, 280});
    builder.Choose(builder.form.SavePicture);
  }
  EXPECT_TRUE(builder.dialogs.Messages().empty());
  const QImage png(QString::fromStdString(folder.Path("plain.png")));
  // Four times the drawing's 550 x 300 in each direction. The check is fatal so that the pixels
  // read below lie inside the image.
  ASSERT_EQ(png.size(), QSize(2200, 1200));
  // The disc's outline on position 0 runs through (41, 60); each pixel is 4 x 4.
  EXPECT_EQ(png.pixel(41 * 4 + 3, 60 * 4 + 3), qRgb(0, 0, 0));
  EXPECT_EQ(png.pixel(300 * 4, 280 * 4), qRgb(255, 255, 255));
  QSvgRenderer svg(QString::fromStdString(folder.Path("drawing.svg")));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 2200, 1200));
  // A quarter of the view box in each direction, so the drawing's own coordinates, such as (41,
  // 60), hold without a factor. A new QImage has undefined contents, hence the white fill before
  // rendering.
  QImage rendered(550, 300, QImage::Format_RGB32);
  rendered.fill(Qt::white);
  QPainter painter(&rendered);
  svg.render(&painter);
  painter.end();
  EXPECT_EQ(rendered.pixel(41, 60), qRgb(0, 0, 0));
  // A PDF file begins with these five characters.
  EXPECT_EQ(ReadBytes(folder.Path("drawing.PDF")).substr(0, 5), "%PDF-");

  // The scripted printer writes to a file, so the printed page can be checked like a saved one.
  builder.dialogs.AnswerPrinter(folder.Path("printed.pdf"));
  builder.OpenMenuAt({300, 280});
  builder.Choose(builder.form.PrintPicture);
  EXPECT_EQ(ReadBytes(folder.Path("printed.pdf")).substr(0, 5), "%PDF-");
}

}  // namespace

namespace {

TEST(BuilderHistory, FromTheKeyboardTheMenuRemovesWhatTheToolsHaveChosen) {
  Builder builder;
  builder.ThreeNodesTwoEdges();
  // Sends the Menu key to the widget that has the focus, as a real key press would go, so the
  // window has to be active.
  const auto openByKey = [&builder] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    ASSERT_TRUE(builder.form.ContextMenu1->isVisible());
  };

  // v1 = 1 and v2 = 0 choose the edge 0-1, whichever way round; position 11 holds node 2.
  StepTo(builder.form.UpDown2, 1);
  StepTo(builder.form.UpDown3, 0);
  openByKey();
  builder.Choose(builder.form.BuildMenu1->RemoveEdge);
  EXPECT_EQ(builder.form.Store.EdgeList, (TextList{"1-2"}));
  openByKey();
  // UpDown1 still stands at 11, where ThreeNodesTwoEdges left it, so the menu means node 2. The
  // edge 1-2 goes with it, which empties the edge list.
  builder.Choose(builder.form.BuildMenu1->RemoveNode);
  EXPECT_EQ(builder.form.Store.NodeList, (TextList{"0", "1"}));
  EXPECT_TRUE(builder.form.Store.EdgeList.Count() == 0);

  // Nothing on position 11 any more, and no edge 0-1.
  openByKey();
  EXPECT_FALSE(builder.form.BuildMenu1->RemoveNode->isEnabled());
  EXPECT_FALSE(builder.form.BuildMenu1->RemoveEdge->isEnabled());
  builder.form.ContextMenu1->hide();
}

}  // namespace
