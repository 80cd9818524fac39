// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/Colours.h"

namespace platform {

// A filled circle whose colour shows a state.
class Lamp : public QWidget {
  Q_OBJECT

 public:
  Lamp(Colour brush, QWidget* parent);
  Colour BrushColour() const { return brush_; }
  void SetBrushColour(Colour colour);
  // What the colour means, as a screen reader says it; kept up with every change.
  void NameStates(std::function<QString(Colour)> name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowStateName();

  Colour brush_;
  std::function<QString(Colour)> stateName_;
};

}  // namespace platform
