// SPDX-License-Identifier: MIT
#include "WindowFront.h"

#include <QWidget>

namespace platform {

// Clears only the minimised flag, so a maximised window stays maximised, then shows, raises and
// activates it.
void ShowInFront(QWidget* window) {
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace platform
