// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

namespace {

using platform::RadioGroup;
using platform::UpDown;

// Drives the two selector widgets with simulated mouse clicks and with calls from code, and counts
// their Click signals through a QSignalSpy. The fixtures Arrows and Choices build and show a fresh
// widget for each test, so positions and counts start anew. Within a test the counts add up, so
// every expected count includes the clicks of the steps before it.
void Press(QToolButton* arrow, int times) {
  for (int i = 0; i < times; ++i) QTest::mouseClick(arrow, Qt::LeftButton);
}

class Arrows : public ::testing::Test {
 protected:
  Arrows() : upDown(0, 14, 0, nullptr), clicks(&upDown, &UpDown::Click) {
    upDown.resize(17, 25);
    upDown.show();
  }

  // Declared before the spy, which connects to it during construction; members are built in this
  // order.
  UpDown upDown;
  QSignalSpy clicks;
};

TEST_F(Arrows, StopAtTheEndsWithoutWrappingOrFiring) {
  Press(upDown.DownButton(), 1);
  EXPECT_EQ(upDown.Position(), 0);
  EXPECT_EQ(clicks.count(), 0);

  Press(upDown.UpButton(), 14);
  EXPECT_EQ(upDown.Position(), 14);
  EXPECT_EQ(clicks.count(), 14);

  Press(upDown.UpButton(), 2);
  EXPECT_EQ(upDown.Position(), 14);
  EXPECT_EQ(clicks.count(), 14);

  // Three steps down from 14 give 11, and the three signals raise the count from 14 to 17: the two
  // presses at the upper end left nothing to undo.
  Press(upDown.DownButton(), 3);
  EXPECT_EQ(upDown.Position(), 11);
  EXPECT_EQ(clicks.count(), 17);
}

TEST_F(Arrows, PositionSetFromCodeFiresNothingAndStaysInRange) {
  upDown.SetPosition(9);
  EXPECT_EQ(upDown.Position(), 9);
  upDown.SetPosition(20);
  EXPECT_EQ(upDown.Position(), 14);
  upDown.SetPosition(-3);
  EXPECT_EQ(upDown.Position(), 0);
  EXPECT_EQ(clicks.count(), 0);
}

class Choices : public ::testing::Test {
 protected:
  Choices()
      : group(QStringLiteral("Auswahl"), {QStringLiteral("a"), QStringLiteral("b")}, nullptr),
        clicks(&group, &RadioGroup::Click) {
    group.resize(200, 80);
    group.show();
  }

  // On its indicator: the middle of a wide item may lie beyond its text.
  void ClickItem(int index) {
    QRadioButton* item = group.Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
  }

  // Asks the buttons themselves, so that a test can compare what is shown with what ItemIndex
  // reports; -1 stands for none checked.
  int Checked() const {
    for (int i = 0; i < group.ItemCount(); ++i) {
      if (group.Item(i)->isChecked()) return i;
    }
    return -1;
  }

  RadioGroup group;
  QSignalSpy clicks;
};

TEST_F(Choices, AnotherItemFiresOnceTheSameOrNoneNever) {
  EXPECT_EQ(group.ItemIndex(), -1);
  // Unlike UpDown::SetPosition, a change of index from code fires Click.
  group.SetItemIndex(1);
  EXPECT_EQ(clicks.count(), 1);
  group.SetItemIndex(1);
  ClickItem(1);
  EXPECT_EQ(clicks.count(), 1);

  // Clearing the choice changes the index but fires nothing, so the count stays at 1.
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(Checked(), -1);
  EXPECT_EQ(clicks.count(), 1);

  ClickItem(0);
  EXPECT_EQ(group.ItemIndex(), 0);
  EXPECT_EQ(Checked(), 0);
  EXPECT_EQ(clicks.count(), 2);
}

}  // namespace
