// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <functional>

class QKeyEvent;

namespace platform {

// Decides about a key press; true swallows it.
using KeyPressHandler = std::function<bool(QKeyEvent*)>;

// A memo showing the lines given; long lines wrap and Tab moves the focus on.
// Every key press goes to keyPress first; what an input method composes is
// always swallowed, since it types as a key press would.
QPlainTextEdit* MakeMemo(const QStringList& lines, QWidget* parent, KeyPressHandler keyPress);

}  // namespace platform
