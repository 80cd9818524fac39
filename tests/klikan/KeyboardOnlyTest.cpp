// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "heuristic/Unit6.h"
#include "klikan/CliqueCheckWindow.h"
#include "klikan/ContextMenu.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "klikan/Program.h"
#include "klikan/ReductionWindow.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "klikan/WorkGrowthWindow.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

// Keys as a keyboard gives them: each to whatever has the focus.
class KeyboardOnly : public ::testing::Test {
 protected:
  // Waits for the window to become active, because QApplication has no focus widget for the keys
  // before that.
  KeyboardOnly() {
    program.ShowMainWindow();
    Form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  klikan::TForm1& Form() { return *program.Form1; }

  // An open popup comes first: Qt hands it the keyboard while focusWidget() still names the
  // control behind it. This is how the same Key() serves both windows and menus.
  static QWidget* Focused() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // An assertion returns from this function only; the calling test records the failure and goes
    // on with its next line.
    ASSERT_NE(Focused(), nullptr);
    QTest::keyClick(Focused(), key, modifiers);
  }
  // Tabs on until the control has the focus, at most once around the window.
  static void TabTo(QWidget* control) {
    // Presses nothing if the control already has the focus. The limit turns a control that Tab
    // never reaches into a failure instead of an endless loop.
    for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control) << control->metaObject()->className();
  }
  // Moves the spinner by arrow keys from wherever it stands. At most one of the two loops does any
  // work: from 3 to 1 the first is skipped and the second presses Down twice. The limit of 15
  // presses ends the loop if the keys have no effect.
  static void SpinTo(platform::UpDown* spinner, int position) {
    TabTo(spinner);
    // The corner pixel belongs to the focus frame, so the spinner must also show that it has the
    // focus.
    EXPECT_EQ(spinner->grab().toImage().pixelColor(0, 0), spinner->palette().highlight().color());
    for (int i = 0; i < 15 && spinner->Position() < position; ++i) Key(Qt::Key_Up);
    for (int i = 0; i < 15 && spinner->Position() > position; ++i) Key(Qt::Key_Down);
    ASSERT_EQ(spinner->Position(), position);
  }
  // Gives the members only if exactly one group is marked. No group or several give an empty list,
  // which fails a comparison with expected nodes.
  std::vector<std::string> Marked() const {
    const graph::Choice& chosen = program.Current.Chosen();
    if (chosen.groups.size() != 1) return {};
    return {chosen.groups[0].members.begin(), chosen.groups[0].members.end()};
  }
  static void Press(QPushButton* button) {
    TabTo(button);
    Key(Qt::Key_Space);
  }

  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
};

TEST_F(KeyboardOnly, BuildSearchOpenTheExactSolutionAndMarkAnEntry) {
  klikan::TForm1& f = Form();
  // Each Down moves the choice one item on, from 0 over 1 to 2, the item for building a graph.
  TabTo(f.RadioGroup1->Item(0));
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ASSERT_EQ(f.RadioGroup1->ItemIndex(), 2);

  // A triangle 0-1-2 with a tail 2-3, the nodes on the positions 0 to 3.
  for (int position = 0; position < 4; ++position) {
    SpinTo(f.UpDown4, position);
    Press(f.Button1);
  }
  Press(f.BitBtn11);
  for (const auto& [first, second] :
       std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {0, 2}, {2, 3}}) {
    // Both spinners keep their last position, so each edge moves them from where the previous one
    // left them, upwards or downwards: from 1-2 to 0-2 only the first one moves.
    SpinTo(f.UpDown2, first);
    SpinTo(f.UpDown3, second);
    Press(f.Button2);
  }
  // TextList is compared in order, so the edges must be stored as they were entered and with their
  // ends as given.
  ASSERT_EQ(f.Store.EdgeList, (platform::TextList{"0-1", "1-2", "0-2", "2-3"}));
  Press(f.BitBtn6);
  ASSERT_GT(f.ListBox1->count(), 0);

  // The drawing is a stop of its own, its focus shown by a frame, and the menu
  // key opens its menu there.
  TabTo(f.Image1);
  EXPECT_EQ(f.Image1->grab().toImage().pixelColor(0, 150), f.Image1->palette().highlight().color());
  Key(Qt::Key_Menu);
  ASSERT_TRUE(f.ContextMenu1->Menu().isVisible());
  // The first Down in a freshly opened menu lands on its first entry. Its text is checked before
  // Return, so a changed menu order fails here and not in a later step.
  Key(Qt::Key_Down);
  ASSERT_EQ(f.ContextMenu1->Menu().activeAction()->text(), QStringLiteral("&Exakte Lösung …"));
  Key(Qt::Key_Return);
  auto* exact = program.Windows->Find<klikan::ExactSolutionWindow>();
  ASSERT_NE(exact, nullptr);
  // Without this wait the Tab keys below could still go to the main window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(exact));

  // Reaching the list makes its first entry the current one, which marks it.
  TabTo(exact->CliqueList);
  EXPECT_EQ(program.Current.Chosen().owner, exact);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"0", "1", "2"}));
  // The second entry is the tail 2-3, the only other maximal clique: 0-1, 1-2 and 0-2 all lie
  // within the triangle.
  Key(Qt::Key_Down);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"2", "3"}));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.Image1)
                  ->text(QAccessible::Description)
                  .endsWith(QStringLiteral("Markiert: Clique 2-3.")));
}

TEST_F(KeyboardOnly, TheReplaysOwnOrderIsChosenAndRearrangedByKeys) {
  Key(Qt::Key_Menu);
  // Goes to the open menu, where the letter picks the entry directly without moving through the
  // list.
  Key(Qt::Key_S);
  auto* replay = program.Windows->Find<klikan::SearchReplayWindow>();
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(replay));
  TabTo(replay->OrderBox);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ASSERT_TRUE(replay->ManualOrderList->isVisible());
  // On its way the combo box passed the shuffled order, which "von Hand" starts from.
  const std::vector<std::size_t> o = replay->Order();
  ASSERT_EQ(o.size(), 9U);
  TabTo(replay->ManualOrderList);
  // Moves the current entry, at first the one in front, one place to the right. It stays current
  // while moving, so the next press carries the same o[0] past o[2], and Ctrl+Left takes it back
  // one place.
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(replay->Order(),
            (std::vector<std::size_t>{o[1], o[0], o[2], o[3], o[4], o[5], o[6], o[7], o[8]}));
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(replay->Order(),
            (std::vector<std::size_t>{o[1], o[2], o[0], o[3], o[4], o[5], o[6], o[7], o[8]}));
  Key(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(replay->Order(),
            (std::vector<std::size_t>{o[1], o[0], o[2], o[3], o[4], o[5], o[6], o[7], o[8]}));
}

TEST_F(KeyboardOnly, ShiftF10OpensTheMenusLikeTheMenuKey) {
  Key(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(Form().ContextMenu1->Menu().isVisible());
  // Reaches the menu and not the window, since Focused() prefers the popup.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Form().ContextMenu1->Menu().isVisible());

  // The heuristic window has a menu of its own, so the key is tried there as well.
  Press(Form().BitBtn10);
  heuristic::TForm6& heuristic = *program.Form6;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&heuristic));
  Key(Qt::Key_Menu);
  EXPECT_TRUE(heuristic.PopupMenu1->isVisible());
  Key(Qt::Key_Escape);
}

TEST_F(KeyboardOnly, EscapeClosesEveryWindowOfTheMenu) {
  // Pairs a menu letter with a lookup. The lookup is a function because these windows are searched
  // for only after the key has opened them; a pointer taken while building the table would be too
  // early.
  const std::vector<std::pair<Qt::Key, std::function<QWidget*()>>> windows{
      {Qt::Key_E, [&] { return program.Windows->Find<klikan::ExactSolutionWindow>(); }},
      {Qt::Key_C, [&] { return program.Windows->Find<klikan::CliqueCheckWindow>(); }},
      {Qt::Key_R, [&] { return program.Windows->Find<klikan::ReductionWindow>(); }},
      {Qt::Key_W, [&] { return program.Windows->Find<klikan::WorkGrowthWindow>(); }},
  };
  for (const auto& [key, window] : windows) {
    // The menu belongs to the main window, which therefore has to be active again before each
    // round.
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Key(Qt::Key_Menu);
    Key(key);
    ASSERT_NE(window(), nullptr) << key;
    ASSERT_TRUE(QTest::qWaitForWindowActive(window())) << key;
    Key(Qt::Key_Escape);
    // Looked up and dereferenced once more after Escape, so a closed window must be hidden and
    // still be found.
    EXPECT_FALSE(window()->isVisible()) << key;
  }
}

TEST_F(KeyboardOnly, EscapeClosesTheHelpVersionAndHeuristicWindowsButNotTheMainWindow) {
  // Plain pointers are enough here: the program holds these three windows before their buttons are
  // pressed.
  const std::vector<std::pair<QPushButton*, QWidget*>> windows{
      {Form().BitBtn1, program.Form2.get()},
      {Form().BitBtn2, program.Form3.get()},
      {Form().BitBtn10, program.Form6.get()},
  };
  for (const auto& [button, window] : windows) {
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Press(button);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->windowTitle().toStdString();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
  }
  // The last window closed was the heuristic one, so the main window must be active again for
  // Escape to reach it.
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Form().isVisible());
}

}  // namespace

namespace {

// Records the accessible name of each control that Tab reaches and compares the whole sequence, so
// a new, missing or moved stop in the main window fails here.
TEST_F(KeyboardOnly, TabGoesThroughTheMainWindowAsItReads) {
  // The window opens on its first control.
  EXPECT_EQ(QApplication::focusWidget(), Form().RadioGroup1->Item(0));
  Form().RadioGroup1->SetItemIndex(2);
  Press(Form().BitBtn11);
  // Pressing BitBtn11 moved the focus there. The round is to start from the chosen radio button,
  // which stands for its whole group as one stop.
  Form().RadioGroup1->Item(2)->setFocus();
  std::vector<std::string> names;
  // The window has 18 stops in this state, so 24 steps go once around and then through the first
  // six again, which shows that the order closes into a circle.
  for (int i = 0; i < 24; ++i) {
    // The name is read before Tab is pressed, so the list begins with the starting control itself.
    names.push_back(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                        ->text(QAccessible::Name)
                        .toStdString());
    Key(Qt::Key_Tab);
  }
  // Spinners and buttons disabled in the build mode's first step, and the list
  // buttons before a search, are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Graph erstellen: max. 15 Knoten",
                                             "Position",
                                             "Knoten",
                                             "v1",
                                             "v2",
                                             "Kante",
                                             "Darstellung des Graphen",
                                             "Import",
                                             "Export",
                                             "Heuristik",
                                             "Gefundene Cliquen:",
                                             "k",
                                             "Berechnen!",
                                             "Speichern",
                                             "Hilfe",
                                             "Version",
                                             "Reset",
                                             "Schließen",
                                             "Graph erstellen: max. 15 Knoten",
                                             "Position",
                                             "Knoten",
                                             "v1",
                                             "v2",
                                             "Kante"}));
}

}  // namespace
