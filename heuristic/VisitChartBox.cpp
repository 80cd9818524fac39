// SPDX-License-Identifier: MIT
#include "VisitChartBox.h"

#include <QPainter>

namespace heuristic {

VisitChartBox::VisitChartBox(QWidget* parent) : platform::PictureBox(parent) {
  connect(this, &platform::PictureBox::PictureChanged, this, &VisitChartBox::ClearMarks);
}

void VisitChartBox::SetMarks(Marks marks) {
  marks_ = std::move(marks);
  update();
  emit MarksChanged();
}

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
  platform::Picture shown = PictureOrBlank();
  platform::Canvas canvas = shown.GetCanvas();
  marks_(canvas);
  QPainter(this).drawImage(0, 0, shown.Image());
}

}  // namespace heuristic
