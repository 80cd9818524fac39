// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

Picture& PictureBox::GetPicture() {
  if (!picture_) picture_.emplace(width(), height());
  return *picture_;
}

void PictureBox::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  update();
}

void PictureBox::RemovePicture() {
  picture_.reset();
  update();
}

Canvas PictureBox::GetCanvas() {
  update();
  return GetPicture().GetCanvas();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_->Image());
}

}  // namespace platform
