// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

// A memo showing the lines given; long lines wrap and Tab moves the focus on.
QPlainTextEdit* MakeMemo(const QStringList& lines, QWidget* parent);

}  // namespace platform
