// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>

namespace platform {

// A horizontal slider with a tick at every position, drawn right below the
// track. The style's own ticks stand at the bottom edge of the control, where
// the scale texts under a track bar cover them.
class TrackBar : public QSlider {
  Q_OBJECT

 public:
  TrackBar(int minimum, int maximum, int position, QWidget* parent);

  // The x of the tick for a position, in the control's coordinates.
  int TickX(int position) const;

  static constexpr int TickGap = 2;
  static constexpr int TickLength = 4;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
