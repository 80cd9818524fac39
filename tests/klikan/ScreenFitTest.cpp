// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include "heuristic/Unit6.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/Program.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "klikan/Unit4.h"
#include "support/ScriptedDialogs.h"

namespace {

// Where each window stands on the screens ctest runs this test on (a fake
// offscreen screen of each size): the designed place where the window fits,
// else moved just far enough onto the screen.
struct Placement {
  QSize screen;
  QPoint main, help, version, progress, heuristic, exact, replay;
};

const Placement Placements[] = {
    {QSize(1920, 1080), QPoint(0, 262), QPoint(399, 167), QPoint(192, 125), QPoint(637, 335),
     QPoint(167, 157), QPoint(1223, 262), QPoint(1253, 292)},
    {QSize(1366, 768), QPoint(0, 89), QPoint(399, 167), QPoint(192, 125), QPoint(637, 335),
     QPoint(167, 157), QPoint(917, 208), QPoint(718, 292)},
    {QSize(1024, 768), QPoint(0, 89), QPoint(335, 167), QPoint(192, 125), QPoint(520, 335),
     QPoint(0, 157), QPoint(575, 208), QPoint(376, 292)},
};

TEST(ScreenFit, EveryWindowOfTheProgramStandsWhereItFitsTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  const Placement* expected = nullptr;
  for (const Placement& p : Placements) {
    if (p.screen == screen) expected = &p;
  }
  ASSERT_NE(expected, nullptr) << "no placements written for " << screen.width() << "x"
                               << screen.height();

  testsupport::ScriptedDialogs dialogs;
  klikan::Program program{&dialogs};
  EXPECT_EQ(program.Form1->pos(), expected->main);
  EXPECT_EQ(program.Form2->pos(), expected->help);
  EXPECT_EQ(program.Form3->pos(), expected->version);
  EXPECT_EQ(program.Form4->pos(), expected->progress);
  EXPECT_EQ(program.Form6->pos(), expected->heuristic);
  EXPECT_EQ(klikan::ExactSolutionWindow(program.Context()).pos(), expected->exact);
  EXPECT_EQ(klikan::SearchReplayWindow(program.Context()).pos(), expected->replay);
  // Moved, never resized.
  EXPECT_EQ(program.Form1->size(), QSize(1204, 640));
  EXPECT_EQ(program.Form2->size(), QSize(673, 371));
}

}  // namespace
