// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QSpinBox>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <string>

#include "heuristic/Unit6.h"
#include "klikan/ExactReplayWindow.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/Program.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "klikan/Unit4.h"
#include "klikan/WindowRegistry.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

// Where each window stands on the screens ctest runs this test on (a fake
// offscreen screen of each size): the designed place where the window fits,
// else moved just far enough onto the screen.
struct Placement {
  QSize screen;
  QPoint main, help, version, progress, heuristic;
};

const Placement Placements[] = {
    {QSize(1920, 1080), QPoint(0, 262), QPoint(399, 167), QPoint(192, 125), QPoint(637, 335),
     QPoint(167, 157)},
    {QSize(1366, 768), QPoint(0, 89), QPoint(399, 167), QPoint(192, 125), QPoint(637, 335),
     QPoint(167, 157)},
    {QSize(1024, 768), QPoint(0, 89), QPoint(335, 167), QPoint(192, 125), QPoint(520, 335),
     QPoint(0, 157)},
};

TEST(ScreenFit, EveryWindowOfTheProgramStandsWhereItFitsTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  const Placement* expected = nullptr;
  for (const Placement& p : Placements) {
    if (p.screen == screen) expected = &p;
  }
  ASSERT_NE(expected, nullptr) << "no placements written for " << screen.width() << "x"
                               << screen.height();

  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
  EXPECT_EQ(program.Form1->pos(), expected->main);
  EXPECT_EQ(program.Form2->pos(), expected->help);
  EXPECT_EQ(program.Form3->pos(), expected->version);
  EXPECT_EQ(program.Form4->pos(), expected->progress);
  EXPECT_EQ(program.Form6->pos(), expected->heuristic);
  // Moved, never resized.
  EXPECT_EQ(program.Form1->size(), QSize(1204, 640));
  EXPECT_EQ(program.Form2->size(), QSize(673, 371));
}

// The windows of the menu stand where their registrations say for this screen,
// wholly on it.
TEST(ScreenFit, EachWindowOfTheMenuStandsAtItsPlaceForTheScreenAndFitsIt) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
  ASSERT_FALSE(klikan::RegisteredWindows().empty());
  for (const klikan::WindowDescriptor& descriptor : klikan::RegisteredWindows()) {
    const std::string caption = descriptor.caption.toStdString();
    const klikan::WindowPlace* place = nullptr;
    for (const klikan::WindowPlace& p : descriptor.places) {
      if (p.screen == available.size()) place = &p;
    }
    ASSERT_NE(place, nullptr) << caption << ": no place for " << available.width() << "x"
                              << available.height();
    const std::unique_ptr<QWidget> window = descriptor.make(program.Context());
    EXPECT_EQ(window->pos(), place->topLeft) << caption;
    // The outer frame as designed: 8 pixels at each side, 31 above.
    EXPECT_TRUE(available.contains(QRect(window->pos(), window->size() + QSize(16, 39))))
        << caption;
  }
}

// Where a control stands on the screen, its window placed as it opens.
QRect OnScreen(const QWidget* control) {
  return QRect(control->mapTo(control->window(), QPoint(0, 0)) + control->window()->pos(),
               control->size());
}

// On a common desktop the exact solution's list, the replay's buttons and the
// main drawing are in view together; on a small laptop at least the drawing
// stays in view of every window the menu opens.
TEST(ScreenFit, TheMenusWindowsLeaveTheDrawingInView) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
  const klikan::ExactSolutionWindow exact(program.Context());
  const klikan::SearchReplayWindow replay(program.Context());
  const klikan::ExactReplayWindow exactReplay(program.Context());
  const QRect drawing = OnScreen(program.Form1->Image1);
  // Each window's outer frame as designed: 8 pixels at each side, 31 above.
  const auto frame = [](const QWidget& window) {
    return QRect(window.pos(), window.size() + QSize(16, 39));
  };
  for (const QWidget* window :
       std::initializer_list<const QWidget*>{&exact, &replay, &exactReplay}) {
    if (screen.width() >= 1366) {
      EXPECT_FALSE(frame(*window).intersects(drawing)) << window->windowTitle().toStdString();
    }
  }
  if (screen != QSize(1920, 1080)) return;
  QRect replayControls;
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           replay.StepButton, replay.CloseButton, replay.OrderBox, replay.SpeedBox})
    replayControls |= OnScreen(control);
  EXPECT_FALSE(frame(replay).intersects(OnScreen(exact.CliqueList)));
  EXPECT_FALSE(frame(exact).intersects(replayControls));
  EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(frame(replay)));
}

}  // namespace
