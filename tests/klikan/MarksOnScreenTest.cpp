// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>

#include "BuildModeFixture.h"
#include "heuristic/Unit6.h"
#include "heuristic/VisitChartBox.h"
#include "klikan/MarkColours.h"
#include "support/OnScreen.h"

namespace {

using testsupport::BuildModeTest;
using testsupport::Rgb;

// Marks as the screen shows them once the event loop has run, not as a fresh
// paint of the control would draw them.
class MarksOnScreen : public BuildModeTest {
 protected:
  // The tests expect example graph 1 and its node positions.
  MarksOnScreen() { ChooseItem(0); }

  // Translates the node's point from the picture box into window coordinates, because the single
  // pixel is read from the window as a whole.
  QRgb OnScreenAtNode(int node) {
    const QPoint inWindow = Form().Image1->mapTo(&Form(), InsideDisc(Example1Node(node)));
    return testsupport::OnScreen(Form(), QRect(inWindow, QSize(1, 1))).pixel(0, 0);
  }

  // A changed control merely requests a repaint; handling the pending events carries it out before
  // a pixel is read.
  static void Settle() { QCoreApplication::processEvents(); }
};

TEST_F(MarksOnScreen, TheDrawingShowsAMarkSetAndTakenAway) {
  Click(Form().BitBtn6);
  Settle();
  // The search alone marks nothing; the mark comes with the selected row.
  EXPECT_EQ(OnScreenAtNode(0), qRgb(255, 255, 255));
  Form().ListBox1->setCurrentRow(0);  // (0-1-3-4)
  Settle();
  EXPECT_EQ(OnScreenAtNode(0), Rgb(klikan::FoundMark.colour));
  // Node 8 is not in the selected clique and must stay unmarked.
  EXPECT_EQ(OnScreenAtNode(8), qRgb(255, 255, 255));
  Form().ListBox1->setCurrentRow(-1);
  Settle();
  EXPECT_EQ(OnScreenAtNode(0), qRgb(255, 255, 255));
}

TEST_F(MarksOnScreen, TheChartShowsTheExpectedValuesTickedAndUnticked) {
  Click(Form().BitBtn10);
  heuristic::TForm6& form = *program.Form6;
  Click(form.BitBtn1);
  Settle();
  const QRect chart = QRect(form.Image1->mapTo(&form, QPoint(0, 0)), form.Image1->size());
  const QImage plain = testsupport::OnScreen(form, chart);
  // The option is set before the second run, so that run's chart must show the marks.
  form.MenuExpectedValues->setChecked(true);
  Click(form.BitBtn1);
  Settle();
  // A fresh paint of the control serves as the reference. Both images need the same pixel format
  // to compare equal.
  const QImage marked = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(testsupport::OnScreen(form, chart), marked);
  EXPECT_NE(marked, plain);
  // Unticking has to remove the marks without another run, leaving the stored picture as it is.
  form.MenuExpectedValues->setChecked(false);
  Settle();
  EXPECT_EQ(testsupport::OnScreen(form, chart),
            form.Image1->PictureOrBlank()
                .Image()
                .convertToFormat(QImage::Format_RGB32)
                .copy(QRect(QPoint(0, 0), form.Image1->size())));
}

}  // namespace
