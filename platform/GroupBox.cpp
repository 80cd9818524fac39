// SPDX-License-Identifier: MIT
#include "GroupBox.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace platform {

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  // Unnamed, a group box within another would be read out by the outer one's title.
  setAccessibleName(title);
}

void GroupBox::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect area = event->rect();
  for (int top = area.top(); top <= area.bottom(); top += BandRows) {
    painter.setClipRect(QRect(area.left(), top, area.width(), BandRows));
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
  }
}

}  // namespace platform
