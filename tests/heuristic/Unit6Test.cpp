// SPDX-License-Identifier: MIT
#include "heuristic/Unit6.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "common/HandoutEntries.h"
#include "graph/ExampleGraphs.h"
#include "platform/Announcer.h"
#include "platform/Lamp.h"
#include "platform/PictureBox.h"
#include "platform/Random.h"
#include "platform/UpDown.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using platform::clAqua;
using platform::clBlack;
using platform::clGreen;
using platform::clRed;
using platform::clSilver;
using platform::clWhite;
using platform::clYellow;

// The chart as the window shows it, marks included.
platform::Picture Shown(QWidget* chart) {
  // The grab also paints what lies over the chart. QImage equality depends on the pixel format as
  // well as the pixels, so the result is brought to one fixed opaque format before tests compare
  // it.
  return platform::Picture(chart->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Each test gets its own window on a graph of two nodes joined by one edge. Runs therefore have a
// valid start node, and tests that need another graph overwrite the store's lists before they
// click.
class HeuristicWindow : public ::testing::Test {
 protected:
  HeuristicWindow() {
    store.NodeList = {"0", "1"};
    store.EdgeList = {"0-1"};
    // Creating the form reseeds the generator, so this seed has to come in the body, after all
    // members are built. Set any earlier it would be lost, and the tests that count on the walk
    // starting at node 0 would vary from run to run.
    random.Seed(1);
    form.show();
  }

  void Click(QAbstractButton* button, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(button, Qt::LeftButton);
  }
  // Each press of the Right key raises the power by one through the track bar's own key handling,
  // so two presses from the starting value 2 give 4.
  void SlideRight(int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(form.TrackBar1, Qt::Key_Right);
  }
  // Keeps only the progress calls that report a position, in the order they came. A run of 100
  // steps yields 100 of them, the last being "pos 99".
  std::vector<std::string> Positions() const {
    std::vector<std::string> positions;
    for (const std::string& call : progress.calls) {
      if (call.starts_with("pos ")) positions.push_back(call);
    }
    return positions;
  }

  graph::AnalysisStore store;
  graph::CurrentGraph current{store};
  testsupport::RecordingProgress progress;
  testsupport::ScriptedWindowDialogs dialogs;
  platform::Random random;
  // Declared last because it is built from the members above it: they are constructed before it
  // and destroyed after it.
  heuristic::TForm6 form{current, progress, random, dialogs};
};

TEST_F(HeuristicWindow, StartsWithAHundredStepsAndARedLamp) {
  // The fixture's own form has already been shown, so the initial state is read from a second one
  // that nothing has touched.
  heuristic::TForm6 fresh(current, progress, random, dialogs);
  EXPECT_FALSE(fresh.isVisible());
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Cliquen-Problem: Heuristik"));
  EXPECT_EQ(fresh.Iterations, 100);
  EXPECT_EQ(fresh.Label1->text(), QStringLiteral("100"));
  EXPECT_EQ(fresh.Label2->text(), QStringLiteral("2"));
  EXPECT_EQ(fresh.Label3->text(), QStringLiteral("1"));
  EXPECT_EQ(fresh.Shape1->BrushColour(), clRed);
  EXPECT_EQ(fresh.TrackBar1->value(), 2);
  EXPECT_EQ(fresh.UpDown1->Position(), 1);
  EXPECT_EQ(fresh.UpDown2->Position(), 2);
  EXPECT_EQ(fresh.Image1->geometry(), QRect(8, 40, 625, 345));
  EXPECT_FALSE(fresh.Image1->HasPicture());
  EXPECT_EQ(fresh.BitBtn1->text(), QStringLiteral("Ausführen"));
  EXPECT_EQ(fresh.BitBtn2->text(), QStringLiteral("Reset"));
  EXPECT_EQ(fresh.BitBtn3->text(), QStringLiteral("S&chließen"));
}

// From the clock: two windows made one after the other leave the generator in
// different states, and neither in the state it had before.
TEST_F(HeuristicWindow, CreationSeedsTheGeneratorAgain) {
  // Puts the generator back to seed 1, runs the given step, then takes two draws as a fingerprint
  // of the state left behind. The wide range of 2^31 makes equal draws from different states very
  // unlikely.
  const auto drawsAfter = [this](auto&& make) {
    random.Seed(1);
    make();
    return std::vector<std::uint32_t>{random.Below(1u << 31), random.Below(1u << 31)};
  };
  // The baseline: nothing is created, so these are the draws that seed 1 itself gives.
  const std::vector<std::uint32_t> seeded = drawsAfter([] {});
  const std::vector<std::uint32_t> first =
      drawsAfter([this] { heuristic::TForm6 fresh(current, progress, random, dialogs); });
  const std::vector<std::uint32_t> second =
      drawsAfter([this] { heuristic::TForm6 fresh(current, progress, random, dialogs); });
  EXPECT_NE(first, seeded);
  EXPECT_NE(second, seeded);
  EXPECT_NE(first, second);
}

TEST_F(HeuristicWindow, FactorAndPowerSetTheSteps) {
  // Four clicks take the factor from 1 to 5, and 5 * 10^2 = 500.
  Click(form.UpDown1->UpButton(), 4);
  EXPECT_EQ(form.Label3->text(), QStringLiteral("5"));
  EXPECT_EQ(form.Label1->text(), QStringLiteral("500"));

  // The power goes from 2 to 4, giving 5 * 10^4 = 50000. The key press moves the track bar only,
  // so the up-down's position shows that the form carries the value across.
  SlideRight(2);
  EXPECT_EQ(form.Label1->text(), QStringLiteral("50000"));
  EXPECT_EQ(form.Label2->text(), QStringLiteral("4"));
  EXPECT_EQ(form.UpDown2->Position(), 4);
  EXPECT_EQ(form.Shape1->BrushColour(), clYellow);

  // The other direction: the up-down is clicked and the track bar has to follow, with 5 * 10^5 =
  // 500000 steps.
  Click(form.UpDown2->UpButton());
  EXPECT_EQ(form.Label1->text(), QStringLiteral("500000"));
  EXPECT_EQ(form.Iterations, 500000);
  EXPECT_EQ(form.Shape1->BrushColour(), clGreen);
  EXPECT_EQ(form.TrackBar1->value(), 5);
  EXPECT_EQ(form.Label2->text(), QStringLiteral("5"));

  // Clicks beyond the limits change nothing.
  Click(form.UpDown1->UpButton(), 6);
  Click(form.UpDown2->UpButton(), 3);
  // Six more clicks on factor 5 stop at 9 and three more on power 5 stop at 6, so the largest run
  // is 9 * 10^6 steps.
  EXPECT_EQ(form.Iterations, 9'000'000);
  EXPECT_EQ(form.Label1->text(), QStringLiteral("9000000"));
  EXPECT_EQ(form.Label3->text(), QStringLiteral("9"));
  EXPECT_EQ(form.TrackBar1->value(), 6);
}

TEST_F(HeuristicWindow, LampShowsThePowerAndIgnoresTheFactor) {
  // Index 0 stands for power 2: red for 2, yellow for 3 and 4, green for 5 and 6.
  const std::vector<platform::Colour> byPower{clRed, clYellow, clYellow, clGreen, clGreen};
  // Going downwards makes the first pass a real change, since the form starts at power 2, and
  // leaves the power at 2 for the factor checks after the loop.
  for (int power = 6; power >= 2; --power) {
    form.UpDown2->SetPosition(power);
    form.UpDown2Click();
    EXPECT_EQ(form.Shape1->BrushColour(), byPower[static_cast<std::size_t>(power - 2)]) << power;
  }
  // Aqua belongs to none of the powers, so if a factor click repainted the lamp it would show
  // here.
  form.Shape1->SetBrushColour(clAqua);
  Click(form.UpDown1->UpButton(), 2);
  Click(form.UpDown1->DownButton());
  EXPECT_EQ(form.Shape1->BrushColour(), clAqua);
  // Factor 1 + 2 - 1 = 2 at power 2 gives 200.
  EXPECT_EQ(form.Label1->text(), QStringLiteral("200"));
}

TEST_F(HeuristicWindow, TrackBarTicksStandBetweenTrackAndScaleTexts) {
  // In the group: the track ends at row 120, the scale texts start at row 128.
  const QImage group = form.GroupBox1->grab().toImage();
  const auto dark = [&](int x, int y) { return qGray(group.pixel(x, y)) < 100; };
  const auto scale = {form.StaticText6, form.StaticText7, form.StaticText8, form.StaticText9,
                      form.StaticText10};
  // Five ticks spread evenly from 15 to 289, that is 274 / 4 = 68.5 pixels apart, rounded to whole
  // columns. Rows 123 and 128 must be light, which pins each tick to exactly the four rows between
  // them.
  for (const int x : {15, 84, 152, 221, 289}) {
    EXPECT_FALSE(dark(x, 123)) << x;
    for (int y = 124; y <= 127; ++y) EXPECT_TRUE(dark(x, y)) << x << ", " << y;
    EXPECT_FALSE(dark(x, 128)) << x;
    for (const QLabel* text : scale) {
      EXPECT_FALSE(text->geometry().intersects(QRect(x, 124, 1, 4))) << x;
    }
  }
  // Nothing else between the track and the texts.
  int ticks = 0;
  for (int x = 8; x < 297; ++x) ticks += dark(x, 125) ? 1 : 0;
  // Five dark columns for five known ticks also means that each tick is one pixel wide in this
  // row.
  EXPECT_EQ(ticks, 5);
}

TEST_F(HeuristicWindow, PowerOfTen) {
  EXPECT_EQ(heuristic::TForm6::PowerOfTen(1), 10);
  EXPECT_EQ(heuristic::TForm6::PowerOfTen(2), 100);
  EXPECT_EQ(heuristic::TForm6::PowerOfTen(6), 1'000'000);
}

TEST_F(HeuristicWindow, ResetGoesBackToAHundredStepsAndClearsTheChart) {
  // With the power still 2 the track bar does not move and its handler does not run.
  for (int slides : {0, 2}) {
    // Gives both passes the same starting point, whatever the pass before left behind.
    form.BitBtn2Click();
    Click(form.UpDown1->UpButton(), 4);
    SlideRight(slides);
    Click(form.BitBtn1);
    ASSERT_TRUE(form.Image1->HasPicture());

    Click(form.BitBtn2);
    EXPECT_FALSE(form.Image1->HasPicture()) << slides;
    EXPECT_EQ(form.Label1->text(), QStringLiteral("100")) << slides;
    EXPECT_EQ(form.Label2->text(), QStringLiteral("2")) << slides;
    EXPECT_EQ(form.Label3->text(), QStringLiteral("1")) << slides;
    EXPECT_EQ(form.Shape1->BrushColour(), clRed) << slides;
    EXPECT_EQ(form.TrackBar1->value(), 2) << slides;
    EXPECT_EQ(form.UpDown1->Position(), 1) << slides;
    EXPECT_EQ(form.UpDown2->Position(), 2) << slides;

    // Drops the calls of the longer run before the reset, so that index 1 below is the second call
    // of the new run.
    progress.calls.clear();
    Click(form.BitBtn1);
    EXPECT_EQ(progress.calls[1], "max 100") << slides;
    // The labels alone would not prove that the step count was reset too; the run itself has to
    // report 100 positions, 0 to 99.
    EXPECT_EQ(Positions().size(), 100u) << slides;
    EXPECT_EQ(Positions().back(), "pos 99") << slides;
  }
}

TEST_F(HeuristicWindow, RunDrawsTheChartOfTheCurrentGraph) {
  Click(form.BitBtn1);
  ASSERT_TRUE(form.Image1->HasPicture());
  const platform::Picture& chart = form.Image1->PictureOrBlank();
  EXPECT_EQ(chart.Width(), 625);
  EXPECT_EQ(chart.Height(), 345);
  // Seed 1 starts at node 0: 101 against 100.
  EXPECT_EQ(chart.Pixel(160, 200), clAqua);
  EXPECT_EQ(chart.Pixel(450, 200), platform::clSilver);
  // The second bar is floor(100 * 300 / 101) = 297 pixels high above the axis at row 320, so its
  // black frame begins at row 320 - 297 = 23 and row 22 is still background.
  EXPECT_EQ(chart.Pixel(450, 22), platform::clWhite);
  EXPECT_EQ(chart.Pixel(450, 23), platform::clBlack);
  EXPECT_TRUE(dialogs.shown.empty());

  // A new run replaces the chart: example graph 2 has five bars.
  store.NodeList = graph::ExampleGraph2().nodes;
  store.EdgeList = graph::ExampleGraph2().edges;
  Click(form.BitBtn1);
  EXPECT_EQ(form.Image1->PictureOrBlank().Pixel(300, 319), platform::clBlack);
  // The test sets only the two lists; the count has to have followed them by the end of the run.
  EXPECT_EQ(store.NodeCount, 5);
}

// The end of a walk is said at once: on a path the middle node is visited every other step.
TEST_F(HeuristicWindow, SaysTheWalksLengthAndItsMostVisitedNode) {
  store.NodeList = {"0", "1", "2"};
  store.EdgeList = {"0-1", "1-2"};
  // The walk counts 101 visits, its start included. From an end, node 1 gets 50 and the two ends
  // share 51; from the middle it gets 51 and they share 50. Either way the ends split their part,
  // which leaves node 1 in front for whichever start is drawn.
  Click(form.BitBtn1);
  EXPECT_EQ(form.ResultAnnouncer->Said().toStdString(),
            "Fertig: 100 Iterationen, am häufigsten besucht: Knoten 1.");
}

TEST_F(HeuristicWindow, ExpectedValuesAreOffAtStartAndLeaveTheChartAsItIs) {
  heuristic::TForm6 fresh(current, progress, random, dialogs);
  EXPECT_EQ(fresh.MenuExpectedValues->text(), QStringLiteral("Erwartungswerte einblenden"));
  EXPECT_TRUE(fresh.MenuExpectedValues->isCheckable());
  EXPECT_FALSE(fresh.MenuExpectedValues->isChecked());

  // Off, then on and off again after the run: what is shown is the chart itself.
  for (const bool toggled : {false, true}) {
    Click(form.BitBtn1);
    if (toggled) {
      // setChecked changes the action's state without a click on the menu entry, so the form has
      // to react to the state and not to the entry being chosen.
      form.MenuExpectedValues->setChecked(true);
      form.MenuExpectedValues->setChecked(false);
    }
    EXPECT_FALSE(form.Image1->HasMarks()) << toggled;
    EXPECT_EQ(Shown(form.Image1).Image(), form.Image1->PictureOrBlank().Image()) << toggled;
  }
}

TEST_F(HeuristicWindow, ExpectedValuesMarkEachBarOverTheChart) {
  form.MenuExpectedValues->setChecked(true);
  Click(form.BitBtn1);
  // Seed 1 starts at node 0: 101 against 100. Each node's expected count is
  // 100, floor(100 * 300 / 101) = 297 pixels high: red rows 23 and 24.
  const platform::Picture shown = Shown(form.Image1);
  // First, middle and last column of each bar: the bars cover columns 20 to 308 and 311 to 599.
  // The columns just outside must stay white, so a marker is exactly as wide as its bar.
  for (const int x : {20, 160, 308, 311, 450, 599}) {
    EXPECT_EQ(shown.Pixel(x, 23), clRed) << x;
    EXPECT_EQ(shown.Pixel(x, 24), clRed) << x;
  }
  for (const int x : {19, 309, 310, 600}) EXPECT_EQ(shown.Pixel(x, 23), clWhite) << x;
  EXPECT_EQ(shown.Pixel(160, 22), clAqua);
  EXPECT_EQ(shown.Pixel(160, 25), clAqua);
  EXPECT_EQ(shown.Pixel(450, 22), clWhite);
  // The marker covers the top two rows of this bar, its frame row 23 included, so the silver
  // filling follows directly at row 25.
  EXPECT_EQ(shown.Pixel(450, 25), clSilver);
  // The line of the largest gap, in red above the bars.
  int red = 0;
  for (int x = 40; x < 625; ++x) {
    for (int y = 5; y < 20; ++y) red += shown.Pixel(x, y) == clRed ? 1 : 0;
  }
  // Only a lower bound, as the number of red pixels in the text depends on the font.
  EXPECT_GT(red, 100);
  // The chart itself holds none of it.
  const platform::Picture& chart = form.Image1->PictureOrBlank();
  // Row 23 is red on screen but still aqua in the stored picture, so the marks are laid over it
  // and not painted into it.
  EXPECT_EQ(chart.Pixel(160, 23), clAqua);
  EXPECT_EQ(chart.Pixel(450, 23), clBlack);

  // Reset and the main window's "Heuristik" remove the chart and the marks with it.
  form.BitBtn2Click();
  EXPECT_FALSE(form.Image1->HasMarks());
  // Reset leaves the menu entry ticked, so this run brings the marks back without another tick.
  Click(form.BitBtn1);
  ASSERT_TRUE(form.Image1->HasMarks());
  form.Image1->RemovePicture();
  EXPECT_FALSE(form.Image1->HasMarks());

  // Switched off, the marks go at once.
  Click(form.BitBtn1);
  ASSERT_TRUE(form.Image1->HasMarks());
  form.MenuExpectedValues->setChecked(false);
  EXPECT_FALSE(form.Image1->HasMarks());
  EXPECT_EQ(Shown(form.Image1).Image(), form.Image1->PictureOrBlank().Image());
}

// Red pixels of the window where its note under the given legend stands: red
// as dark as it must be to be read on the window's grey.
int RedUnderTheLegend(QWidget* panel) {
  constexpr platform::Colour ReadableRed{220, 0, 0};
  const platform::Picture shown(panel->grab().toImage().convertToFormat(QImage::Format_RGB32));
  int red = 0;
  for (int x = 8; x < 624; ++x) {
    // Counts exact matches only; edge pixels that font smoothing blends with the grey are left
    // out, so the result is less than the full extent of the text.
    for (int y = 418; y < 441; ++y) red += shown.Pixel(x, y) == ReadableRed ? 1 : 0;
  }
  return red;
}

// While the markers are shown a legend names them; after a change of the graph,
// still ticked, a line says when they come back. Unticked, the window is as given.
TEST_F(HeuristicWindow, TheMarkersHaveALegendAndATickSaysWhenTheyCome) {
  Click(form.BitBtn1);
  EXPECT_FALSE(form.ExpectedNote->isVisible());
  EXPECT_EQ(RedUnderTheLegend(form.Panel1), 0);

  form.MenuExpectedValues->setChecked(true);
  Click(form.BitBtn1);
  ASSERT_TRUE(form.Image1->HasMarks());
  EXPECT_TRUE(form.ExpectedNote->isVisible());
  EXPECT_EQ(form.ExpectedNote->text(), QStringLiteral("rot: Erwartungswert"));
  const int legend = RedUnderTheLegend(form.Panel1);
  EXPECT_GT(legend, 50);

  store.EdgeList.Add("1-2");
  // The edge was written straight into the store, so this announcement is what tells the window
  // that its expected values no longer fit the graph.
  current.Announce(graph::Change::Graph);
  EXPECT_FALSE(form.Image1->HasMarks());
  EXPECT_TRUE(form.ExpectedNote->isVisible());
  EXPECT_EQ(form.ExpectedNote->text(),
            QStringLiteral("Die Erwartungswerte erscheinen mit der nächsten Ausführung."));
  // The sentence has about three times as many characters as the legend. Asking for more than
  // twice the red shows that it is really painted and not cut off after a few words.
  EXPECT_GT(RedUnderTheLegend(form.Panel1), 2 * legend);
  const QRect note = form.ExpectedNote->geometry();
  EXPECT_LE(note.right(), form.StaticText11->geometry().right());
  // QRect::bottom() is the last row inside the rectangle, hence the panel's height less one.
  EXPECT_LE(note.bottom(), form.Panel1->height() - 1);

  Click(form.BitBtn1);
  EXPECT_EQ(form.ExpectedNote->text(), QStringLiteral("rot: Erwartungswert"));
  form.MenuExpectedValues->setChecked(false);
  EXPECT_FALSE(form.ExpectedNote->isVisible());
  EXPECT_EQ(RedUnderTheLegend(form.Panel1), 0);
}

TEST_F(HeuristicWindow, ChartMenuOpensByRightButtonOrMenuKey) {
  // Sends the event straight to the widget and reads the menu's visibility right after. This needs
  // a menu that opens without waiting for a choice, since a blocking one would hold up sendEvent.
  // Hiding it again lets each call start with a closed menu.
  const auto menuFor = [&](QWidget* target, QContextMenuEvent::Reason reason) {
    QContextMenuEvent event(reason, QPoint(20, 20), target->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(target, &event);
    const bool shown = form.PopupMenu1->isVisible();
    form.PopupMenu1->hide();
    return shown;
  };
  EXPECT_TRUE(menuFor(form.Image1, QContextMenuEvent::Mouse));
  // The menu key works with the focus on a button too, while a right click there must not open the
  // chart's menu.
  EXPECT_TRUE(menuFor(form.BitBtn1, QContextMenuEvent::Keyboard));
  EXPECT_FALSE(menuFor(form.BitBtn1, QContextMenuEvent::Mouse));
  // Asserted, because the lines below index into the list.
  ASSERT_EQ(form.PopupMenu1->actions().size(), 4);
  EXPECT_EQ(form.PopupMenu1->actions()[0], form.MenuExpectedValues);
  EXPECT_TRUE(form.PopupMenu1->actions()[1]->isSeparator());
  EXPECT_EQ(form.PopupMenu1->actions()[2], form.Handout->Save);
  EXPECT_EQ(form.PopupMenu1->actions()[3], form.Handout->Print);
}

TEST_F(HeuristicWindow, RunWithoutANodeThatHasAnEdgeSaysSoAndDrawsNothing) {
  // A successful run comes first, so that the first failing run has an old chart to remove.
  Click(form.BitBtn1);
  ASSERT_TRUE(form.Image1->HasPicture());
  progress.calls.clear();
  // Three ways to have no start node: no nodes at all, nodes without edges, and an edge whose
  // other end, 5, is not in the node list.
  for (const auto& [nodes, edges] :
       {std::pair{platform::TextList{}, platform::TextList{}},
        std::pair{platform::TextList{"0", "1"}, platform::TextList{}},
        std::pair{platform::TextList{"0", "1"}, platform::TextList{"0-5"}}}) {
    dialogs.shown.clear();
    store.NodeList = nodes;
    store.EdgeList = edges;
    Click(form.BitBtn1);
    EXPECT_FALSE(form.Image1->HasPicture());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Meldung");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "Der Graph hat keinen Knoten mit Kante. Die Heuristik braucht einen Startknoten mit "
              "Kante.");
    // The graph is checked before any progress is reported, so a refused run leaves no trace
    // there.
    EXPECT_TRUE(progress.calls.empty());
  }
}

TEST_F(HeuristicWindow, CloseButtonHidesAndKeepsTheState) {
  Click(form.UpDown1->UpButton(), 2);
  Click(form.BitBtn1);
  Click(form.BitBtn3);
  EXPECT_FALSE(form.isVisible());
  form.show();
  EXPECT_EQ(form.Label1->text(), QStringLiteral("300"));
  EXPECT_TRUE(form.Image1->HasPicture());
}

TEST_F(HeuristicWindow, TheChartGoesOnPaperWithItsExpectedValuesExactlyWhenTheyAreShown) {
  testsupport::TempFolder folder;
  // Opens the menu before any run: with no chart there is nothing to save or print. The entries
  // are looked at after the menu has opened, which is when a user would see them.
  form.Image1ContextPopup({5, 5});
  form.PopupMenu1->hide();
  EXPECT_FALSE(form.Handout->Save->isEnabled());
  EXPECT_FALSE(form.Handout->Print->isEnabled());
  for (const bool shown : {false, true}) {
    form.MenuExpectedValues->setChecked(shown);
    // The same seed in both passes gives the same walk from node 0, so the first bar is aqua both
    // times and only the markers can differ.
    random.Seed(1);
    Click(form.BitBtn1);
    form.Image1ContextPopup({5, 5});
    form.PopupMenu1->hide();
    ASSERT_TRUE(form.Handout->Save->isEnabled());
    const std::string name = folder.Path(shown ? "erwartet" : "ohne");
    for (const std::string ending : {".png", ".svg", ".pdf"}) {
      dialogs.Answer(name + ending);
      form.Handout->Save->trigger();
    }
    dialogs.AnswerPrinter(name + "-gedruckt.pdf");
    form.Handout->Print->trigger();
    EXPECT_TRUE(dialogs.Messages().empty());

    QImageReader reader(QString::fromStdString(name + ".png"));
    const QImage png = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.width(), 625 * 4) << shown;
    // The width is exactly the chart's at four dots per pixel, 2500, while the height goes beyond
    // its 1380 to hold more than the chart alone.
    ASSERT_GT(png.height(), 345 * 4) << shown;
    // The marker across the first bar in rows 23 and 24, four dots each; the bar's aqua without it.
    EXPECT_EQ(png.pixel(160 * 4, 23 * 4), shown ? qRgb(255, 0, 0) : qRgb(0, 255, 255));
    // The last dot of row 24's four-by-four block, (643, 99), after the first dot of row 23's,
    // (640, 92): the marker must fill both rows at full scale.
    EXPECT_EQ(png.pixel(160 * 4 + 3, 24 * 4 + 3), shown ? qRgb(255, 0, 0) : qRgb(0, 255, 255));
    int red = 0;
    // Only the chart's own rows are searched, so red text below them cannot count as a marker.
    for (int y = 0; y < 345 * 4; ++y) {
      for (int x = 0; x < png.width(); ++x) red += png.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(red > 0, shown);
    const std::string svg = testsupport::ReadBytes(name + ".svg");
    // The leading ">" ties the match to the start of an element's content, so the caption has to
    // be stored as text in the SVG and not as drawn outlines.
    EXPECT_NE(svg.find(">v... Vertex (Knoten), WSK... Besuchshäufigkeit"), std::string::npos);
    EXPECT_EQ(svg.find(">rot: Erwartungswert<") != std::string::npos, shown);
    // PDF files begin with this signature, so the check shows that the ending and the printer both
    // led to real PDF output.
    EXPECT_EQ(testsupport::ReadBytes(name + ".pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(testsupport::ReadBytes(name + "-gedruckt.pdf").substr(0, 5), "%PDF-");
  }
}

}  // namespace
