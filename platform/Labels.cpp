// SPDX-License-Identifier: MIT
#include "Labels.h"

#include <QLabel>
#include <QLineEdit>

namespace platform {

QLabel* MakeLabel(const QString& text, QWidget* parent, FontSpec font) {
  auto* label = new QLabel(text, parent);
  label->setFont(CourierNew(font));
  return label;
}

QLineEdit* MakeDisplay(const QString& text, QWidget* parent, FontSpec font) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFont(CourierNew(font));
  edit->setEnabled(false);
  return edit;
}

}  // namespace platform
