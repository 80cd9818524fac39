// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "platform/Layout.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

// A static text in "Courier New".
QLabel* MakeLabel(const QString& text, QWidget* parent, FontSpec font);
// A disabled edit in "Courier New" that shows a value the program sets.
QLineEdit* MakeDisplay(const QString& text, QWidget* parent, FontSpec font);

}  // namespace platform
