// SPDX-License-Identifier: MIT
#include "EscapeCloses.h"

#include <QShortcut>
#include <QWidget>

namespace platform {

// Ties an Escape shortcut to the window's close(); as its parent, the window also deletes it.
void CloseOnEscape(QWidget* window) {
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated,
                   window, &QWidget::close);
}

}  // namespace platform
