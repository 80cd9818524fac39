// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <ostream>

#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "support/GiveUp.h"

namespace {

// Sends key, input method and clipboard actions to the memos of the help and the version window
// and checks which of them change the text. The parameter chooses the window, and the fixture
// shows it, gives its memo the focus, puts the caret at position 5 and records the text. The tests
// compare with that recorded text and count from that caret. Typing, pasting and composing must
// leave the text alone, while Delete, the caret keys, copying and Tab keep working.
enum class Window { Help, Version };

// GoogleTest finds this function by the type of the parameter and uses it to name the memo in its
// output.
void PrintTo(Window window, std::ostream* out) {
  *out << (window == Window::Help ? "help memo" : "version memo");
}

// The help and the version memo take keys alike; each test runs on both.
class MemoKeys : public ::testing::TestWithParam<Window> {
 protected:
  MemoKeys() {
    window()->show();
    window()->activateWindow();
    // A memo gets the keyboard focus only in an active window, and activation may come with a
    // delay. EXPECT is used because the ASSERT macros contain a return that a constructor does not
    // allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window(), testsupport::GiveUpMs));
    memo()->setFocus();
    PutCaretAt(5);
    original = memo()->toPlainText();
  }

  // Both windows exist in every test, but one is shown. The cast gives the two branches a common
  // type.
  QWidget* window() { return GetParam() == Window::Help ? static_cast<QWidget*>(&help) : &version; }
  QPlainTextEdit* memo() { return GetParam() == Window::Help ? help.TMemo1 : version.Memo1; }
  int Caret() { return memo()->textCursor().position(); }
  // Without an anchor both steps go to the same place and nothing is selected. PutCaretAt(8, 5)
  // selects the characters from 5 to 8 and leaves the caret at 8.
  void PutCaretAt(int position, int anchor = -1) {
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
  }

  klikan::TForm2 help;
  klikan::TForm3 version;
  QString original;
};

TEST_P(MemoKeys, TypedCharactersChangeNothing) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // as X11 delivers it
  };
  // The text is given explicitly because the control keys carry one too: Ctrl+V arrives with the
  // character 0x16, which a check for an empty text would not catch.
  const Key keys[] = {
      {Qt::Key_A, Qt::NoModifier, QStringLiteral("a")},
      {Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z")},
      {Qt::Key_1, Qt::NoModifier, QStringLiteral("1")},
      {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
      {Qt::Key_Odiaeresis, Qt::NoModifier, QStringLiteral("ö")},
      {Qt::Key_ssharp, Qt::NoModifier, QStringLiteral("ß")},
      {Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@")},
      {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")},
      {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
      {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")},
      {Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t")},
      {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")},
      {Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")},
      // Backspace and Enter as some keyboards deliver them, without their character.
      {Qt::Key_Backspace, Qt::NoModifier, QString()},
      {Qt::Key_Return, Qt::NoModifier, QString()},
  };
  // Ctrl+V needs something to paste, or it would leave the text unchanged in any case.
  QApplication::clipboard()->setText(QStringLiteral("eingefügt"));
  // A selection, which any typed character would replace.
  PutCaretAt(8, 5);
  for (const Key& key : keys) {
    QTest::sendKeyEvent(QTest::Click, memo(), key.key, key.text, key.modifiers);
    EXPECT_EQ(memo()->toPlainText(), original) << key.key;
    // The selection must survive as well; a key that merely dropped it would go unnoticed in the
    // text.
    EXPECT_EQ(memo()->textCursor().selectionStart(), 5) << key.key;
    EXPECT_EQ(memo()->textCursor().selectionEnd(), 8) << key.key;
  }
  // And as the test library types them.
  QTest::keyClicks(memo(), QStringLiteral("Text 1"));
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter, Qt::Key_V}) {
    QTest::keyClick(memo(), key, key == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier);
  }
  EXPECT_EQ(memo()->toPlainText(), original);
}

TEST_P(MemoKeys, WhatAnInputMethodComposesIsDiscarded) {
  QInputMethodEvent composed;
  // Composed text arrives as a commit string in an event of its own, without a key press, so
  // handling keys alone would not stop it.
  composed.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(memo(), &composed);
  EXPECT_EQ(memo()->toPlainText(), original);
}

TEST_P(MemoKeys, DeleteKeepsItsEffect) {
  QTest::keyClick(memo(), Qt::Key_Delete);
  // Delete removes the character at position 5 and leaves the caret there. The second Delete takes
  // the next one, hence two characters from the same position.
  EXPECT_EQ(memo()->toPlainText(), QString(original).remove(5, 1));
  // The text X11 gives Delete does not make it a typed character.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
  QApplication::sendEvent(memo(), &press);
  EXPECT_EQ(memo()->toPlainText(), QString(original).remove(5, 2));
}

TEST_P(MemoKeys, KeysThatTypeNothingMoveTheCaret) {
  QTest::keyClick(memo(), Qt::Key_Right);
  // From 5 the caret goes to 6, then back over 5 to 4.
  EXPECT_EQ(Caret(), 6);
  QTest::keyClick(memo(), Qt::Key_Left);
  QTest::keyClick(memo(), Qt::Key_Left);
  EXPECT_EQ(Caret(), 4);
  QTest::keyClick(memo(), Qt::Key_Down);
  const int belowFirstLine = Caret();
  // A position behind the first line break proves that the caret has left the first line.
  EXPECT_GT(belowFirstLine, original.indexOf(u'\n'));
  QTest::keyClick(memo(), Qt::Key_PageDown);
  EXPECT_GT(Caret(), belowFirstLine);
  EXPECT_EQ(memo()->toPlainText(), original);
}

TEST_P(MemoKeys, CopyAndSelectAllWork) {
  // Emptied first, so that the text found afterwards can only come from this copy.
  QApplication::clipboard()->clear();
  QTest::keyClick(memo(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), original);
}

TEST_P(MemoKeys, TabMovesTheFocusOn) {
  // Without the focus at the start, the check that it has moved on would prove nothing.
  ASSERT_TRUE(memo()->hasFocus());
  QTest::keyClick(memo(), Qt::Key_Tab);
  EXPECT_EQ(memo()->toPlainText(), original);
  EXPECT_FALSE(memo()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(HelpAndVersion, MemoKeys, ::testing::Values(Window::Help, Window::Version),
                         [](const auto& info) {
                           // These names become part of the test names, which may hold letters,
                           // digits and underscores.
                           return info.param == Window::Help ? "Help" : "Version";
                         });

}  // namespace
