// SPDX-License-Identifier: MIT
#include "Layout.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "QtColour.h"

namespace platform {

namespace {

// The classic faces are not on a free system; their metric twins stand in for
// them whatever fontconfig would pick, so every machine lays out alike.
void SubstituteClassicFaces() {
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)done;
}

QFont Make(const QString& family, FontSpec style) {
  SubstituteClassicFaces();
  QFont font(family);
  // Full hinting gives whole-pixel advances, the widths the layout was designed with.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setPixelSize(style.pixels);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

int FitAlong(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QFrame* MakePanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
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
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  window->move(screen ? FitOnScreen(designed, screen->availableGeometry()) : designed.topLeft());
  window->resize(outerWidth - 16, outerHeight - 39);
}

QFont CourierNew(FontSpec style) {
  return Make(QStringLiteral("Courier New"), style);
}
QFont SansSerif(FontSpec style) {
  return Make(QStringLiteral("MS Sans Serif"), style);
}

void SetTextColour(QWidget* widget, Colour colour) {
  QPalette palette = widget->palette();
  // The disabled group keeps the style's colours: a disabled control must look disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, ToQColor(colour));
    }
  }
  widget->setPalette(palette);
}

}  // namespace platform
