// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace testsupport {

// What the window system holds of a window's area, as the user sees it: a
// repaint that never reached the screen does not show here.
inline QImage OnScreen(const QWidget& window, const QRect& area) {
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .copy(area)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace testsupport
