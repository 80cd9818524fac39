// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "platform/Colours.h"

namespace platform {

// A filled circle whose colour shows a state.
class Lamp : public QWidget {
  Q_OBJECT

 public:
  Lamp(Colour brush, QWidget* parent);
  Colour BrushColour() const { return brush_; }
  void SetBrushColour(Colour colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Colour brush_;
};

}  // namespace platform
