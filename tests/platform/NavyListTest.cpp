// SPDX-License-Identifier: MIT
#include "platform/NavyList.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "platform/Contrast.h"
#include "platform/QtColour.h"

namespace {

// The focus is a yellow frame and the selected row yellow with navy text:
// both stand out from the navy list by far more than 3 : 1.
TEST(NavyList, ShowsItsFocusByAYellowFrameAndItsSelectionInverted) {
  const QColor navy(0, 0, 128);
  const QColor yellow(255, 255, 0);
  QWidget window;
  auto* list = new QListWidget(&window);
  list->setGeometry(0, 0, 200, 120);
  platform::MakeNavyList(list, 18);
  list->addItems({QStringLiteral("(0-1)"), QStringLiteral("(1-2)")});
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  list->clearFocus();
  EXPECT_EQ(list->grab().toImage().pixelColor(0, 60), navy);
  list->setFocus();
  list->setCurrentRow(1);
  const QImage focused = list->grab().toImage();
  EXPECT_EQ(focused.pixelColor(0, 60), yellow);
  const QRect selected = list->visualItemRect(list->item(1)).translated(2, 2);
  const QColor row = focused.pixelColor(selected.right() - 2, selected.top() + 1);
  EXPECT_GE(platform::ContrastRatio(platform::FromQColor(row), platform::clNavy),
            platform::MarkContrast * 3);
  const QRect other = list->visualItemRect(list->item(0)).translated(2, 2);
  EXPECT_EQ(focused.pixelColor(other.right() - 2, other.top() + 1), navy);
}

}  // namespace
