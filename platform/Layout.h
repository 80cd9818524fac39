// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/Colours.h"
#include "platform/Fonts.h"

class QFrame;

namespace platform {

// Puts a control at its designed place and size within its parent.
template <typename W>
W* Place(W* widget, int x, int y, int width, int height) {
  widget->setGeometry(x, y, width, height);
  return widget;
}

// A raised panel, the classic window's frame for its controls; a screen
// reader hears it as a plain group of them, not as a window of its own.
QFrame* MakePanel(QWidget* parent);

// Places a top-level window by its designed outer size: the frame of the
// classic desktop took 8 pixels at each side and 31 for the title bar. Where the
// designed place leaves part of the window off the screen's available area, the
// window is moved (never resized) just as far as it needs to fit.
void PlaceWindow(QWidget* window, int left, int top, int outerWidth, int outerHeight);

// The top-left corner that keeps the outer rectangle on the available area, as
// near to its designed place as it can be; a window larger than the area keeps
// its left or top edge on the area's.
QPoint FitOnScreen(QRect designed, QRect available);

// The colour of a control's text while it is enabled, darkened where needed to
// be read on the control's background; disabled, it looks as the style draws it.
void SetTextColour(QWidget* widget, Colour colour);

}  // namespace platform
