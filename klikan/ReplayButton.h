// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>
#include <QString>

namespace klikan {

// A button of a replay window; its tip says what it does and its keys.
inline QPushButton* ReplayButton(const QString& caption, const QString& tip, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setToolTip(tip);
  return button;
}

}  // namespace klikan
