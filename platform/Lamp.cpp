// SPDX-License-Identifier: MIT
#include "Lamp.h"

#include <QPainter>
#include <utility>

#include "QtColour.h"

namespace platform {

// Paints a state as a filled circle. A colour change stores the brush, renews the accessible name
// if a naming function is set, and schedules a repaint.
Lamp::Lamp(Colour brush, QWidget* parent) : QWidget(parent), brush_(brush) {}

void Lamp::SetBrushColour(Colour colour) {
  brush_ = colour;
  ShowStateName();
  update();
}

void Lamp::NameStates(std::function<QString(Colour)> name) {
  stateName_ = std::move(name);
  ShowStateName();
}

void Lamp::ShowStateName() {
  if (stateName_) setAccessibleName(stateName_(brush_));
}

void Lamp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(ToQColor(brush_));
  // The pen straddles the outline, so at width 20 it covers 0 to 20.
  painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

}  // namespace platform
