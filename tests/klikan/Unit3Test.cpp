// SPDX-License-Identifier: MIT
#include "klikan/Unit3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include "support/GiveUp.h"

namespace {

// Checks the window with the version notes: its fixed layout while still hidden, the form of its
// text, and that the text fits the memo in both directions once shown. The text is a heading, a
// rule, an empty line and then notes that each take one line starting with "- ". A new note
// therefore has to stay within the memo's width, and all of them together within its height.
TEST(TForm3, StartsHiddenWithItsLayout) {
  klikan::TForm3 form;
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Version"));
  EXPECT_FALSE(form.windowIcon().isNull());
  EXPECT_EQ(form.pos(), QPoint(192, 125));
  EXPECT_EQ(form.Panel1->geometry(), QRect(0, 0, 465, 201));
  EXPECT_EQ(form.Memo1->geometry(), QRect(8, 8, 449, 153));
  EXPECT_EQ(form.Memo1->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("S&chließen"));
  EXPECT_EQ(form.BitBtn1->geometry(), QRect(8, 168, 97, 25));
}

TEST(TForm3, ShowsItsNotesUnderTheirHeading) {
  klikan::TForm3 form;
  const QStringList lines = form.Memo1->toPlainText().split(u'\n');
  ASSERT_GT(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("Versionshinweise:"));
  EXPECT_EQ(lines[1],
            QStringLiteral("---------------------------------------------------------------"));
  EXPECT_EQ(lines[2], QString());
  for (int i = 3; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].startsWith(QStringLiteral("- "))) << lines[i].toStdString();
  }
}

// A note that wraps leaves its last word alone on a line of its own.
TEST(TForm3, EveryLineOfTheNotesFitsTheMemosWidth) {
  klikan::TForm3 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, testsupport::GiveUpMs));
  // A block is one line of the text as written, while lineCount() tells how many rows it takes on
  // the screen; 2 would mean that the note wrapped.
  for (QTextBlock block = form.Memo1->document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
  }
}

TEST(TForm3, ShowsEveryNoteWithoutScrollingAndHidesWhenClosed) {
  klikan::TForm3 form;
  form.show();
  QApplication::processEvents();
  // A maximum of 0 means that there is nothing left to scroll to.
  EXPECT_EQ(form.Memo1->verticalScrollBar()->maximum(), 0);
  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(form.isHidden());
}

}  // namespace
