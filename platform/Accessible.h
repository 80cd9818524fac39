// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace platform {

// A caption as it is read out: without the "&" that marks its access key.
QString WithoutAccessKey(const QString& text);

// A screen reader announces the control by the label a sighted user reads
// beside it, not by the group box around both.
void NameAfter(QWidget* control, const QLabel* label);

// The role a screen reader is told, where Qt's own for the widget's class
// would mislead it; given before anything asked for the widget's role.
void GiveRole(QWidget* widget, QAccessible::Role role);

// Tab goes from each control to the next, in the order a sighted user reads them.
void TabInOrder(std::initializer_list<QWidget*> controls);

}  // namespace platform
