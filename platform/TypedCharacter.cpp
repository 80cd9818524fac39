// SPDX-License-Identifier: MIT
#include "TypedCharacter.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace platform {

bool TypesCharacter(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::SelectAll)) return false;
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    // X11 gives Delete the text "\x7f", and Tab moves the focus.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      return !event.text().isEmpty();
  }
}

}  // namespace platform
