// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "support/GiveUp.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

// Checks the help and version windows that the main window's buttons open: each exists once, comes
// to the front without blocking the main window, and goes away when the program ends. The fixture
// shows the main window and waits until it is exposed, so the clicks meet a window that is really
// on screen. Two tests work without an event loop of their own; the last one runs
// QApplication::exec(), because ending the application can only be seen there.
struct HelpAndVersionButtons : ::testing::Test {
  HelpAndVersionButtons() {
    program.ShowMainWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program.Form1.get(), testsupport::GiveUpMs));
  }

  // Counts by title over all top-level windows, so a second copy opened by a repeated click would
  // show up as 2.
  int VisibleWindowsTitled(const QString& title) const {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->windowTitle() == title) ++count;
    }
    return count;
  }

  // Declared before the program, which is given its address: members are built in this order and
  // destroyed in reverse, so the dialogs outlive the program.
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
};

TEST_F(HelpAndVersionButtons, EachButtonShowsItsOneWindowInFrontAndTheMainWindowStaysUsable) {
  struct Case {
    QPushButton* button;
    QWidget* window;
    QString title;
  };
  const Case cases[] = {
      {program.Form1->BitBtn1, program.Form2.get(), QStringLiteral("Cliquen-Problem: Hilfe")},
      {program.Form1->BitBtn2, program.Form3.get(), QStringLiteral("Cliquen-Problem: Version")},
  };
  for (const Case& c : cases) {
    // Both cases run in one program, so in the second round this also shows that the help button
    // left the version window hidden.
    EXPECT_TRUE(c.window->isHidden());
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(c.window, testsupport::GiveUpMs));
    EXPECT_FALSE(c.window->isModal());
    EXPECT_TRUE(program.Form1->isEnabled());

    // The main window in front again, then the same button: the same window comes forward.
    program.Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(program.Form1.get(), testsupport::GiveUpMs));
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(c.window, testsupport::GiveUpMs));
    EXPECT_EQ(VisibleWindowsTitled(c.title), 1);

    // A minimised window comes back as well.
    c.window->showMinimized();
    // QTest delivers the click straight to the button, so the main window need not be brought to
    // the front first.
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_FALSE(c.window->isMinimized());
  }
}

TEST_F(HelpAndVersionButtons, ReopenedHelpShowsTheTextWhereItWasScrolledTo) {
  QScrollBar* scroll = program.Form2->ScrollBox1->verticalScrollBar();
  QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
  // Done after the window is shown, since a scroll bar cuts a value down to its current range and
  // that range depends on the layout. The text must be long enough to scroll to 420.
  scroll->setValue(420);
  QTest::mouseClick(program.Form2->BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(program.Form2->isHidden());
  QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(program.Form2->isVisible());
  EXPECT_EQ(scroll->value(), 420);
}

TEST_F(HelpAndVersionButtons, ClosingTheMainWindowEndsTheProgramWhileBothAreOpen) {
  QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
  QTest::mouseClick(program.Form1->BitBtn2, Qt::LeftButton);
  // The application only ends from within its event loop.
  QTimer::singleShot(0, program.Form1.get(),
                     [this] { QTest::mouseClick(program.Form1->BitBtn3, Qt::LeftButton); });
  QTimer giveUp;
  bool gaveUp = false;
  giveUp.setSingleShot(true);
  // Keeps a program that does not end from hanging the test: the timer leaves the loop itself and
  // records that it had to.
  QObject::connect(&giveUp, &QTimer::timeout, [&gaveUp] {
    gaveUp = true;
    QApplication::quit();
  });
  giveUp.start(testsupport::GiveUpMs);
  QApplication::exec();
  EXPECT_FALSE(gaveUp);
  EXPECT_FALSE(program.Form2->isVisible());
  EXPECT_FALSE(program.Form3->isVisible());
}

}  // namespace
