// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "Colours.h"

class QFrame;

namespace platform {

// Puts a control at its designed place and size within its parent.
template <typename W>
W* Place(W* widget, int x, int y, int width, int height) {
  widget->setGeometry(x, y, width, height);
  return widget;
}

// A raised panel, the classic window's frame for its controls.
QFrame* MakePanel(QWidget* parent);

// Places a top-level window by its designed outer size: the frame of the
// classic desktop took 8 pixels at each side and 31 for the title bar.
void PlaceWindow(QWidget* window, int left, int top, int outerWidth, int outerHeight);

struct FontSpec {
  int pixels = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// "Courier New" and "MS Sans Serif" resolve to metric-compatible free faces.
QFont CourierNew(FontSpec style);
QFont SansSerif(FontSpec style);

void SetTextColour(QWidget* widget, Colour colour);
void SetBackgroundColour(QWidget* widget, Colour colour);

}  // namespace platform
