// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "heuristic/Unit6.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/PictureBox.h"
#include "platform/UpDown.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

// Checks that BitBtn10 on the main window shows the heuristic window without a picture on every
// press, also after a run has drawn one, while the setting chosen there is kept.
TEST(HeuristikButton, ShowsTheHeuristicWindowWithItsChartRemovedEveryTime) {
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program(&dialogs);
  program.ShowMainWindow();
  heuristic::TForm6& form = *program.Form6;
  EXPECT_FALSE(form.isVisible());

  QTest::mouseClick(program.Form1->BitBtn10, Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.Image1->HasPicture());

  // The walk runs on the main window's graph; the factor survives the button.
  QTest::mouseClick(form.UpDown1->UpButton(), Qt::LeftButton);
  // This run draws the picture that the second press of BitBtn10 has to remove; without it the
  // later check would pass on an empty box.
  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  ASSERT_TRUE(form.Image1->HasPicture());
  EXPECT_EQ(program.Form1->Store.NodeCount, 9);

  QTest::mouseClick(program.Form1->BitBtn10, Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.Image1->HasPicture());
  // Still the value left by the one click on UpButton.
  EXPECT_EQ(form.Iterations, 200);
  EXPECT_TRUE(program.Form1->isVisible());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
