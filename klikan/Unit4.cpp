// SPDX-License-Identifier: MIT
#include "Unit4.h"

#include <QBackingStore>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <algorithm>
#include <climits>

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
  PaintNow(rect());
  paintedFill_ = shownFill_;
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

int TForm4::FillAt(int position) const {
  const int clamped = std::clamp(position, 0, maximum_);
  return maximum_ == 0
             ? 0
             : static_cast<int>(static_cast<long long>(clamped) * ProgressBar1->width() / maximum_);
}

// The first position past this one at which the bar grows by a pixel.
int TForm4::NextShownPosition(int position) const {
  const long long width = ProgressBar1->width();
  const int fill = FillAt(position);
  if (maximum_ == 0 || fill >= width) return INT_MAX;
  const long long grows = ((fill + 1) * static_cast<long long>(maximum_) + width - 1) / width;
  return static_cast<int>(std::min<long long>(INT_MAX, std::max<long long>(position + 1LL, grows)));
}

// A walk reports millions of positions; the widget is touched only when the
// filled part of the bar would change by at least one pixel.
void TForm4::UpdateBar() {
  const int fill = FillAt(position_);
  if (fill == shownFill_) return;
  shownFill_ = fill;
  ProgressBar1->setRange(0, ProgressBar1->width());
  ProgressBar1->setValue(fill);
  RepaintBar();
}

// Painting the bar costs far more than the steps between two of its pixels; a
// screen shows no more than one picture per refresh, so the bar is painted at
// most that often, and only the columns around its end, the only ones that
// change with its filled width.
void TForm4::RepaintBar() {
  const std::chrono::duration<double> frame(1.0 / screen()->refreshRate());
  if (std::chrono::steady_clock::now() - lastPaint_ < frame) return;
  constexpr int EndColumns = 4;
  const int from = std::min(paintedFill_, shownFill_) - EndColumns;
  const int to = std::max(paintedFill_, shownFill_) + EndColumns;
  const QRect bar = ProgressBar1->geometry().translated(Panel1->pos());
  PaintNow(QRect(bar.left() + from, bar.top(), to - from + 1, bar.height()) & bar);
  paintedFill_ = shownFill_;
}

// The computations run without the event loop, which would give the window
// its first paint only once they are over. Until then it is painted straight
// into its backing store and put on the screen, which handles no event, so no
// input reaches a handler during a run.
void TForm4::PaintNow(const QRect& area) {
  if (!isVisible()) return;
  if (testAttribute(Qt::WA_Mapped)) {
    repaint(area);
    lastPaint_ = std::chrono::steady_clock::now();
    return;
  }
  QBackingStore* store = backingStore();
  if (store == nullptr) return;
  if (store->size() != size()) store->resize(size());
  const QRegion region(area);
  store->beginPaint(region);
  render(store->paintDevice(), area.topLeft(), region, DrawWindowBackground | DrawChildren);
  store->endPaint();
  store->flush(region);
  lastPaint_ = std::chrono::steady_clock::now();
}

}  // namespace klikan
