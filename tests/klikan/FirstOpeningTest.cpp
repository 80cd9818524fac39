// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "heuristic/Unit6.h"
#include "klikan/ContextMenu.h"
#include "klikan/MenuWindows.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "klikan/Unit4.h"
#include "klikan/WindowRegistry.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

// The windows the main window opens are made when they are first opened; each
// must then stand and look as one made on its own, and stay the one window.
struct FirstOpening : ::testing::Test {
  // The other windows do not exist yet at this point; the tests open them from the main window
  // shown here.
  FirstOpening() { program.ShowMainWindow(); }

  // Gives null when no visible window has the title and also when several have it, so a second
  // copy fails a test just as a missing window does.
  QWidget* OnlyVisibleWindowTitled(const QString& title) const {
    QWidget* found = nullptr;
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->windowTitle() == title) {
        found = window;
        ++count;
      }
    }
    return count == 1 ? found : nullptr;
  }

  // A text without an entry triggers nothing. The test notices that afterwards, when no window
  // with the expected title is visible.
  void TriggerMenuEntry(const QString& text) {
    for (QAction* action : program.Form1->ContextMenu1->Menu().actions()) {
      if (action->text() == text) action->trigger();
    }
  }

  // Declared before program, which receives its address: members are built in this order and
  // destroyed in the reverse one.
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
};

TEST_F(FirstOpening, EachWindowStandsAsOneMadeOnItsOwnAndStaysTheOneWindow) {
  // open goes the user's way, by button or menu entry. madeOnItsOwn builds a second window for
  // comparison, and held returns the one the program keeps. They are functions because the windows
  // are made only while the cases run.
  struct Case {
    QString title;
    std::function<void()> open;
    std::function<std::unique_ptr<QWidget>()> madeOnItsOwn;
    std::function<QWidget*()> held;
  };
  std::vector<Case> cases = {
      {QStringLiteral("Cliquen-Problem: Hilfe"),
       [this] { QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton); },
       [] { return std::make_unique<klikan::TForm2>(); }, [this] { return program.Form2.get(); }},
      {QStringLiteral("Cliquen-Problem: Version"),
       [this] { QTest::mouseClick(program.Form1->BitBtn2, Qt::LeftButton); },
       [] { return std::make_unique<klikan::TForm3>(); }, [this] { return program.Form3.get(); }},
      {QStringLiteral("Cliquen-Problem: Heuristik"),
       [this] { QTest::mouseClick(program.Form1->BitBtn10, Qt::LeftButton); },
       [this] {
         // Reads Form4 when the case runs, not when the table is built, and shares the state and
         // dialogs of the fixture's program.
         return std::make_unique<heuristic::TForm6>(program.Current, *program.Form4, program.Random,
                                                    dialogs);
       },
       [this] { return program.Form6.get(); }},
  };
  // Each registered window becomes a case without being listed here. The functions keep a
  // reference to the descriptor, so the registry's entries have to outlast this loop.
  for (const klikan::WindowDescriptor& descriptor : klikan::RegisteredWindows()) {
    // Makes a window just to read its title; it is destroyed at the end of the statement without
    // being shown.
    cases.push_back({descriptor.make(program.Context())->windowTitle(),
                     [this, &descriptor] { TriggerMenuEntry(descriptor.caption); },
                     [this, &descriptor] { return descriptor.make(program.Context()); },
                     [this, &descriptor] { return program.Windows->Find(descriptor.kind); }});
  }
  for (const Case& c : cases) {
    c.open();
    QWidget* opened = OnlyVisibleWindowTitled(c.title);
    ASSERT_NE(opened, nullptr) << c.title.toStdString();
    // Made after the lookup and not shown, so it does not count as a second visible window with
    // the title.
    const std::unique_ptr<QWidget> own = c.madeOnItsOwn();
    EXPECT_EQ(opened->pos(), own->pos()) << c.title.toStdString();
    EXPECT_EQ(opened->size(), own->size()) << c.title.toStdString();
    // The visible window has to be the very object the program holds, not merely one that looks
    // the same.
    EXPECT_EQ(opened, c.held()) << c.title.toStdString();

    // Closing must not lead to a new window: opening again has to bring back the same object. It
    // then stays open during the later cases, which look for other titles.
    opened->close();
    c.open();
    EXPECT_EQ(OnlyVisibleWindowTitled(c.title), opened) << c.title.toStdString();
  }
  EXPECT_TRUE(program.Form1->isVisible());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FirstOpening, HelpShowsTheSameTextAsAHelpWindowMadeOnItsOwn) {
  QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
  const klikan::TForm2 own;
  EXPECT_EQ(program.Form2->TMemo1->toPlainText(), own.TMemo1->toPlainText());
  // Two empty texts would be equal as well, so the comparison alone is not enough.
  EXPECT_FALSE(program.Form2->TMemo1->toPlainText().isEmpty());
}

}  // namespace
