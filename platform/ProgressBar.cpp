// SPDX-License-Identifier: MIT
#include "ProgressBar.h"

#include <QStyleOptionProgressBar>

namespace platform {

// Turns the text off at construction and, for as long as it stays off, fills the style option by
// hand; Qt's own version runs only once text is made visible again.
ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
}

void ProgressBar::initStyleOption(QStyleOptionProgressBar* option) const {
  if (isTextVisible()) {
    QProgressBar::initStyleOption(option);
    return;
  }
  // The base version is not called on this path, so a field not set here keeps the option's
  // default.
  option->initFrom(this);
  if (orientation() == Qt::Horizontal) option->state |= QStyle::State_Horizontal;
  option->minimum = minimum();
  option->maximum = maximum();
  option->progress = value();
  option->textAlignment = alignment();
  option->textVisible = false;
  option->text.clear();
  option->invertedAppearance = invertedAppearance();
  option->bottomToTop = textDirection() == QProgressBar::BottomToTop;
}

}  // namespace platform
