// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "Fonts.h"
#include "Picture.h"
#include "QtColour.h"
#include "TextCodec.h"

namespace platform {

namespace {

QPen OnePixelPen(Colour c) {
  QPen pen(ToQColor(c));
  pen.setWidth(0);  // cosmetic: exactly one pixel at any transform
  return pen;
}

// Share i of steps of the distance d, rounded to the nearest pixel, halves upwards.
int Share(int d, int i, int steps) {
  const long long twice = 2LL * d * i + steps;
  const long long denominator = 2LL * steps;
  return static_cast<int>(twice >= 0 ? twice / denominator
                                     : -((-twice + denominator - 1) / denominator));
}

}  // namespace

QFont Canvas::Font() const {
  QFont font = SansSerif({.pixels = picture_->state_.fontSize});
  // Grey edge pixels would make a picture depend on the machine that drew it.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

Colour Canvas::PenColour() const {
  return picture_->state_.pen;
}
void Canvas::SetPenColour(Colour colour) {
  picture_->state_.pen = colour;
}
Colour Canvas::BrushColour() const {
  return picture_->state_.brush;
}
void Canvas::SetBrushColour(Colour colour) {
  picture_->state_.brush = colour;
}
Colour Canvas::FontColour() const {
  return picture_->state_.font;
}
void Canvas::SetFontColour(Colour colour) {
  picture_->state_.font = colour;
}
int Canvas::FontSize() const {
  return picture_->state_.fontSize;
}
void Canvas::SetFontSize(int pixels) {
  picture_->state_.fontSize = pixels;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPainter painter(&picture_->image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(OnePixelPen(picture_->state_.pen));
  painter.setBrush(ToQColor(picture_->state_.brush));
  // drawRect covers x .. x + w, so the box ending at x2 - 1 has w = x2 - x1 - 1.
  painter.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPainter painter(&picture_->image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(OnePixelPen(picture_->state_.pen));
  painter.setBrush(ToQColor(picture_->state_.brush));
  // drawEllipse reaches one pixel beyond the rectangle's bottom-right corner.
  painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::MoveTo(int x, int y) {
  picture_->state_.penX = x;
  picture_->state_.penY = y;
}

void Canvas::LineTo(int x, int y) {
  const int fromX = picture_->state_.penX;
  const int fromY = picture_->state_.penY;
  MoveTo(x, y);
  // Qt keeps or drops an end pixel depending on the direction, so the line is set
  // pixel by pixel. Tracing it from its left (or, upright, its upper) end makes a
  // line and its reverse cover the same pixels; the end drawn to is left out.
  const bool reversed = std::pair(x, y) < std::pair(fromX, fromY);
  const int startX = reversed ? x : fromX;
  const int startY = reversed ? y : fromY;
  const int dx = reversed ? fromX - x : x - fromX;
  const int dy = reversed ? fromY - y : y - fromY;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  QImage& image = picture_->image_;
  const QRgb pen = ToQColor(picture_->state_.pen).rgb();
  for (int i = 0; i <= steps; ++i) {
    if (i == (reversed ? 0 : steps)) continue;
    const int px = startX + Share(dx, i, steps);
    const int py = startY + Share(dy, i, steps);
    if (image.rect().contains(px, py)) image.setPixel(px, py, pen);
  }
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  QPainter painter(&picture_->image_);
  const QFont font = Font();
  painter.setFont(font);
  painter.setPen(ToQColor(picture_->state_.font));
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(ToQColor(picture_->state_.brush));
  painter.drawText(x, y + QFontMetrics(font).ascent(), ToQString(text));
}

int Canvas::TextWidth(const std::string& text) const {
  return QFontMetrics(Font()).horizontalAdvance(ToQString(text));
}

int Canvas::TextHeight() const {
  return QFontMetrics(Font()).height();
}

}  // namespace platform
