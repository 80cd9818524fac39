#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Picture.h"
#include "TextCodec.h"

namespace platform {

namespace {

QColor ToQColor(Colour c) {
  return QColor(c.r, c.g, c.b);
}

QPen OnePixelPen(Colour c) {
  QPen pen(ToQColor(c));
  pen.setWidth(0);  // cosmetic: exactly one pixel at any transform
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

}  // namespace

QFont Canvas::Font() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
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
  painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::MoveTo(int x, int y) {
  picture_->state_.penX = x;
  picture_->state_.penY = y;
}

void Canvas::LineTo(int x, int y) {
  const int x0 = picture_->state_.penX;
  const int y0 = picture_->state_.penY;
  MoveTo(x, y);
  if (x0 == x && y0 == y) return;
  QPainter painter(&picture_->image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(OnePixelPen(picture_->state_.pen));
  // Qt draws both ends; the end pixel belongs to the next line, so stop one short
  // of it along the line's major axis.
  const int dx = x - x0;
  const int dy = y - y0;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 1) {
    painter.drawPoint(x0, y0);
    return;
  }
  const double t = static_cast<double>(steps - 1) / steps;
  const int ex = x0 + static_cast<int>(std::lround(dx * t));
  const int ey = y0 + static_cast<int>(std::lround(dy * t));
  painter.drawLine(x0, y0, ex, ey);
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  QPainter painter(&picture_->image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  const QFont font = Font();
  painter.setFont(font);
  painter.setPen(ToQColor(picture_->state_.font));
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(ToQColor(picture_->state_.brush));
  const QFontMetrics metrics(font);
  painter.drawText(x, y + metrics.ascent(), ToQString(text));
}

int Canvas::TextWidth(const std::string& text) const {
  return QFontMetrics(Font()).horizontalAdvance(ToQString(text));
}

int Canvas::TextHeight(const std::string&) const {
  return QFontMetrics(Font()).height();
}

}  // namespace platform
