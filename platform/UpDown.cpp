// SPDX-License-Identifier: MIT
#include "UpDown.h"

#include <QToolButton>
#include <algorithm>

namespace platform {

UpDown::UpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent),
      min_(minimum),
      max_(maximum),
      position_(std::clamp(position, minimum, maximum)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::NameArrows(const QString& subject) {
  up_->setAccessibleName(subject + QStringLiteral(" erhöhen"));
  down_->setAccessibleName(subject + QStringLiteral(" verringern"));
}

void UpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
}

void UpDown::Step(int delta) {
  const int next = std::clamp(position_ + delta, min_, max_);
  if (next == position_) return;
  position_ = next;
  emit Click();
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace platform
