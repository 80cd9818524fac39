// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "CliqueWindow.h"
#include "klikan/Unit4.h"
#include "platform/UpDown.h"

namespace {

using platform::TextList;

// Drives the decision part of the main window by clicks alone: the up-down control sets k in
// Edit1, BitBtn7 asks the question, and Edit2 and Edit3 then show the answer and the largest size
// found. The answer is worked out from the entries in Store.CliqueList, so a test first has to
// fill that list, by a search or by ListOf. Form4 carries the progress of the count, and its
// maximum and position stay readable after it is hidden.
class Decision : public testsupport::CliqueWindow {
 protected:
  void ClickUp(int times) {
    for (int i = 0; i < times; ++i) Click(Form().UpDown1->UpButton());
  }
  void ClickDown(int times) {
    for (int i = 0; i < times; ++i) Click(Form().UpDown1->DownButton());
  }
  void Answer() { Click(Form().BitBtn7); }
  std::string Existence() { return Form().Edit2->text().toStdString(); }
  std::string Maximum() { return Form().Edit3->text().toStdString(); }
  std::string K() { return Form().Edit1->text().toStdString(); }
};

TEST_F(Decision, AnswersForExampleGraph2AfterEveryListOperation) {
  // The null entry stands for the list as the search left it, with no button clicked.
  const std::vector<QAbstractButton*> operations{nullptr, Form().Button3, Form().Button4,
                                                 Form().Button5};
  for (QAbstractButton* operation : operations) {
    const std::string label = operation ? operation->text().toStdString() : "found";
    // The reset puts k back to 1 in each round; without it the three clicks below would not end at
    // 4.
    Click(Form().BitBtn8);
    SearchExampleGraph2();
    if (operation) Click(operation);
    const TextList list = Form().Store.CliqueList;

    ClickUp(3);
    ASSERT_EQ(K(), "4") << label;
    Answer();
    EXPECT_EQ(Maximum(), "4") << label;
    EXPECT_EQ(Existence(), "Ja") << label;

    // With k at 5 and the largest clique at 4, the answer has to turn over while the maximum
    // stays.
    ClickUp(1);
    Answer();
    EXPECT_EQ(Maximum(), "4") << label;
    EXPECT_EQ(Existence(), "Nein") << label;

    EXPECT_EQ(Form().Store.CliqueList, list) << label;
    EXPECT_EQ(Shown(), list) << label;
    EXPECT_FALSE(program.Form4->isVisible()) << label;
    EXPECT_EQ(program.Form4->Maximum(), static_cast<int>(list.Count())) << label;
    // The position is the index of the last entry read, counted from zero, so it ends one short of
    // the maximum.
    EXPECT_EQ(program.Form4->Position(), static_cast<int>(list.Count()) - 1) << label;
  }
}

TEST_F(Decision, GraphSelectionKeepsTheAnswerUntilTheNextOnEmptyList) {
  SearchExampleGraph2();
  Answer();
  EXPECT_EQ(Existence(), "Ja");
  // The choice empties the list but leaves the old answer standing. The next answer finds a
  // largest size of 0, which is below k = 1, hence "Nein".
  Form().RadioGroup1->SetItemIndex(0);
  EXPECT_EQ(Existence(), "Ja");
  EXPECT_EQ(Maximum(), "4");
  ASSERT_TRUE(Form().BitBtn7->isEnabled());
  Answer();
  EXPECT_EQ(Maximum(), "0");
  EXPECT_EQ(Existence(), "Nein");
  EXPECT_EQ(program.Form4->Maximum(), 0);
  EXPECT_FALSE(program.Form4->isVisible());
}

TEST_F(Decision, CountsEveryEntryOfALongList) {
  TextList list;
  for (int i = 0; i < 299; ++i) list.Add("(0-1-2)");
  // The only clique of four comes last, at index 299, so a count that stopped early would report 3
  // and "Nein" for k = 4.
  list.Add("(5-6-7-8)");
  ListOf(list);
  ClickUp(3);
  Answer();
  EXPECT_EQ(Maximum(), "4");
  EXPECT_EQ(Existence(), "Ja");
  EXPECT_EQ(program.Form4->Position(), 299);
}

TEST_F(Decision, KStopsAtOneAndFifteen) {
  ClickDown(1);
  EXPECT_EQ(K(), "1");
  ClickUp(20);
  EXPECT_EQ(K(), "15");
  EXPECT_EQ(Form().UpDown1->Position(), 15);
  // Clicks beyond the limit must not be stored up: one step down from 15 gives 14 at once,
  // although 20 clicks up came before.
  ClickDown(1);
  EXPECT_EQ(K(), "14");
}

TEST_F(Decision, ResetTakesKBackToOneAndClearsTheAnswer) {
  SearchExampleGraph2();
  ClickUp(4);
  Answer();
  Click(Form().BitBtn8);
  EXPECT_EQ(K(), "1");
  EXPECT_EQ(Existence(), "");
  EXPECT_EQ(Maximum(), "");
  EXPECT_FALSE(Form().BitBtn7->isEnabled());
  // Shows that the control itself went back and not just the text: a position left at 5 would now
  // give 6.
  ClickUp(1);
  EXPECT_EQ(K(), "2");
}

}  // namespace
