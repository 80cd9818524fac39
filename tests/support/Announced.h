// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace testsupport {

// A control as a screen reader announces it: its role and its name.
struct Announced {
  QWidget* control;
  QAccessible::Role role;
  QString name;
};

inline void ExpectAnnounced(const std::vector<Announced>& table) {
  for (const Announced& row : table) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.control);
    ASSERT_NE(face, nullptr) << row.name.toStdString();
    EXPECT_EQ(face->role(), row.role) << row.name.toStdString();
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), row.name.toStdString());
  }
}

inline std::string DescriptionOf(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)
      ->text(QAccessible::Description)
      .toStdString();
}

}  // namespace testsupport
