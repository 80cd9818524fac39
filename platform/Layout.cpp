// SPDX-License-Identifier: MIT
#include "Layout.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "Accessible.h"
#include "Contrast.h"
#include "QtColour.h"

namespace platform {

namespace {

// Places windows, makes panels and colours text. PlaceWindow chooses a screen and lets FitOnScreen
// shift the outer rectangle, which runs FitAlong once for each axis: a length of 400 designed at
// 1700 in an area from 0 to 1920 starts at 1520.
int FitAlong(int start, int length, int areaStart, int areaLength) {
  // Past this point the upper bound is above the lower one, as std::clamp needs.
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QFrame* MakePanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  // A screen reader takes an object of the role "frame" for a window of its
  // own and, since that one is never the active window, drops every focus
  // event inside it. The panel only groups the window's controls.
  GiveRole(panel, QAccessible::Pane);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  return panel;
}

QPoint FitOnScreen(QRect designed, QRect available) {
  return {FitAlong(designed.left(), designed.width(), available.left(), available.width()),
          FitAlong(designed.top(), designed.height(), available.top(), available.height())};
}

void PlaceWindow(QWidget* window, int left, int top, int outerWidth, int outerHeight) {
  const QRect designed(left, top, outerWidth, outerHeight);
  QScreen* screen = QGuiApplication::screenAt(designed.center());
  // No screen holds the centre; should there be no primary one either, the designed corner is used
  // as it stands.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  window->move(screen ? FitOnScreen(designed, screen->availableGeometry()) : designed.topLeft());
  // resize takes the size without the frame: 316 x 239 outside leaves 300 x 200.
  window->resize(outerWidth - 16, outerHeight - 39);
}

void SetTextColour(QWidget* widget, Colour colour) {
  QPalette palette = widget->palette();
  // Red and green as given are too light to read on the grey of a window.
  const Colour readable = ReadableShade(
      colour, FromQColor(palette.color(QPalette::Active, widget->backgroundRole())), TextContrast);
  // The disabled group keeps the style's colours: a disabled control must look disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, ToQColor(readable));
    }
  }
  widget->setPalette(palette);
}

}  // namespace platform
