// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace platform {

// A caption as it is read out: without the "&" that marks its access key.
QString WithoutAccessKey(const QString& text);

// A screen reader announces the control by the label a sighted user reads
// beside it, not by the group box around both.
void NameAfter(QWidget* control, const QLabel* label);

}  // namespace platform
