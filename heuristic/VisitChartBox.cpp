// SPDX-License-Identifier: MIT
#include "VisitChartBox.h"

#include <QPainter>

namespace heuristic {

// Marks belong to the picture they were made for, so a changed picture drops them.
VisitChartBox::VisitChartBox(QWidget* parent) : platform::PictureBox(parent) {
  connect(this, &platform::PictureBox::PictureChanged, this, &VisitChartBox::ClearMarks);
}

void VisitChartBox::SetMarks(Marks marks) {
  marks_ = std::move(marks);
  update();
  emit MarksChanged();
}

// Without marks no signal is sent, so repeated calls cause no needless updates.
void VisitChartBox::ClearMarks() {
  if (!marks_) return;
  marks_ = nullptr;
  update();
  emit MarksChanged();
}

void VisitChartBox::paintEvent(QPaintEvent* event) {
  if (!marks_ || !HasPicture()) {
    platform::PictureBox::paintEvent(event);
    return;
  }
  // The base class does not paint in this case, so the focus must be painted here, over the image.
  QPainter painter(this);
  painter.drawImage(0, 0, ChartImage());
  PaintFocus(painter);
}

QImage VisitChartBox::ChartImage() const {
  if (!marks_ || !HasPicture()) return ShownImage();
  platform::Picture shown = PictureOrBlank();
  platform::Canvas canvas = shown.GetCanvas();
  marks_(canvas);
  return shown.Image();
}

}  // namespace heuristic
