// SPDX-License-Identifier: MIT
#include "Unit4.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "platform/Layout.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Fortschritt"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 637, 335, 504, 161);
  Panel1 = Place(platform::MakePanel(this), 8, 8, 473, 105);
  StaticText1 = Place(new QLabel(QStringLiteral("Berechnungs-Fortschritt"), Panel1), 8, 8, 234, 22);
  StaticText1->setFont(CourierNew({.pixels = 16}));
  platform::SetTextColour(StaticText1, platform::clRed);
  ProgressBar1 = Place(new QProgressBar(Panel1), 16, 40, 441, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  StaticText2 = Place(new QLabel(QStringLiteral("Bitte warten..."), Panel1), 288, 71, 169, 26);
  StaticText2->setFont(CourierNew({.pixels = 19, .bold = true, .italic = true}));
}

void TForm4::Show() {
  show();
  raise();
}

void TForm4::SetMaximum(int maximum) {
  maximum_ = std::max(0, maximum);
  UpdateBar();
}

void TForm4::SetPosition(int position) {
  position_ = position;
  UpdateBar();
}

void TForm4::Close() {
  hide();
}

// A walk reports millions of positions; the widget is touched only when the
// filled part of the bar would change by at least one pixel.
void TForm4::UpdateBar() {
  const int width = ProgressBar1->width();
  const int clamped = std::clamp(position_, 0, maximum_);
  const int fill =
      maximum_ == 0 ? 0 : static_cast<int>(static_cast<long long>(clamped) * width / maximum_);
  if (fill == shownFill_) return;
  shownFill_ = fill;
  ProgressBar1->setRange(0, width);
  ProgressBar1->setValue(fill);
}

}  // namespace klikan
