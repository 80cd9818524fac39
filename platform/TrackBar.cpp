// SPDX-License-Identifier: MIT
#include "TrackBar.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace platform {

// Lets the style paint the groove and the handle, then draws the ticks itself just below the
// handle, each at the x that TickX works out from the style's own measures.
TrackBar::TrackBar(int minimum, int maximum, int position, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setValue(position);
  setSingleStep(1);
  setPageStep(1);
  setTickInterval(1);
  // Keeps the style's room for ticks below, so the track sits where it always did.
  setTickPosition(QSlider::TicksBelow);
}

int TrackBar::TickX(int position) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const int handle = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
  const int span = style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, this);
  // Half the handle is added to reach its centre: with a handle of 10, a span of 100 and a range
  // of 0 to 4, position 1 gives 25 + 5 = 30.
  return QStyle::sliderPositionFromValue(minimum(), maximum(), position, span) + handle / 2;
}

void TrackBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  // Tick marks are left out here, or the style would draw its own as well.
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  painter.drawComplexControl(QStyle::CC_Slider, option);

  const QRect handle =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // QRect's bottom is the last row inside the handle, hence the 1.
  const int top = handle.bottom() + 1 + TickGap;
  painter.setPen(palette().color(QPalette::WindowText));
  for (int position = minimum(); position <= maximum(); ++position) {
    // Both end points are drawn, so the 1 taken off leaves TickLength rows.
    painter.drawLine(TickX(position), top, TickX(position), top + TickLength - 1);
  }
}

}  // namespace platform
