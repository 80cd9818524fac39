// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QWidget;

namespace platform {

// A screen reader announces the control by the label a sighted user reads
// beside it, not by the group box around both.
void NameAfter(QWidget* control, const QLabel* label);

}  // namespace platform
