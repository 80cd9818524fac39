// SPDX-License-Identifier: MIT
#include "Unit4.h"

#include <QBackingStore>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "platform/Accessible.h"
#include "platform/Layout.h"
#include "platform/ProgressBar.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

TForm4::TForm4(QWidget* parent) : TForm4(platform::TheSteadyClock, parent) {}

TForm4::TForm4(const platform::Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window), clock_(clock) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Fortschritt"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 637, 335, 504, 161);
  Panel1 = Place(platform::MakePanel(this), 8, 8, 473, 105);
  StaticText1 = Place(new QLabel(QStringLiteral("Berechnungs-Fortschritt"), Panel1), 8, 8, 234, 22);
  StaticText1->setFont(CourierNew({.pixels = 16}));
  platform::SetTextColour(StaticText1, platform::clRed);
  ProgressBar1 = Place(new platform::ProgressBar(Panel1), 16, 40, 441, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  StaticText2 = Place(new QLabel(QStringLiteral("Bitte warten..."), Panel1), 288, 71, 169, 26);
  StaticText2->setFont(CourierNew({.pixels = 19, .bold = true, .italic = true}));
  platform::NameAfter(ProgressBar1, StaticText1);
}

// The window looks the same at every run but for its bar, so once it has been
// painted whole, showing it again repaints only the bar's changed columns.
void TForm4::Show() {
  show();
  raise();
  if (!paintedWhole_ || paintedActive_ != isActiveWindow() || !PaintedSizeMatches()) {
    PaintNow(rect());
    paintedWhole_ = isVisible();
    paintedActive_ = isActiveWindow();
    paintedFill_ = shownFill_;
  } else {
    PaintBarEnd();
    Flush(rect());
  }
  reportedAt_ = {};
  positionsPerSecond_ = 0;
}

void TForm4::SetMaximum(int maximum) {
  maximum_ = std::max(0, maximum);
  UpdateBar();
}

void TForm4::SetPosition(int position) {
  const platform::Clock::TimePoint now = clock_.Now();
  if (reportedAt_ != platform::Clock::TimePoint{} && position > position_ && now > reportedAt_) {
    positionsPerSecond_ =
        (position - position_) / std::chrono::duration<double>(now - reportedAt_).count();
  }
  reportedAt_ = now;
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

// The next pixel of the bar; but until the bar's next picture is due, a report
// would change only the bar's value, so the run may go on through half the
// wait at the pace of its last two reports. Halving the rest at every report
// brings the first one after that moment close to it.
int TForm4::NextShownPosition(int position) const {
  const int pixel = NextPixelPosition(position);
  if (pixel == INT_MAX || positionsPerSecond_ <= 0 || lastPaint_ == platform::Clock::TimePoint{}) {
    return pixel;
  }
  const std::chrono::duration<double> wait = lastPaint_ + PictureInterval() - reportedAt_;
  const double ahead = position + positionsPerSecond_ * wait.count() / 2;
  return ahead <= pixel ? pixel : static_cast<int>(std::min<double>(INT_MAX, ahead));
}

// The first position past this one at which the bar grows by a pixel.
int TForm4::NextPixelPosition(int position) const {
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

// Painting the bar costs far more than the steps between two of its pixels, so
// it is painted at most PicturesPerSecond times a second, never more often
// than the screen refreshes, and only the columns around its end, the only
// ones that change with its filled width.
void TForm4::RepaintBar() {
  if (clock_.Now() - lastPaint_ < PictureInterval()) return;
  PaintBarEnd();
}

std::chrono::duration<double> TForm4::PictureInterval() const {
  return std::chrono::duration<double>(1.0 / std::min(screen()->refreshRate(), PicturesPerSecond));
}

void TForm4::PaintBarEnd() {
  if (paintedFill_ == shownFill_) return;
  constexpr int EndColumns = 4;
  const int from = std::min(paintedFill_, shownFill_) - EndColumns;
  const int to = std::max(paintedFill_, shownFill_) + EndColumns;
  const QRect bar = ProgressBar1->geometry().translated(Panel1->pos());
  PaintNow(QRect(bar.left() + from, bar.top(), to - from + 1, bar.height()) & bar);
  paintedFill_ = shownFill_;
}

bool TForm4::PaintedSizeMatches() {
  const QBackingStore* store = backingStore();
  return store != nullptr && store->size() == size();
}

// The computations run without the event loop, which would give the window
// its first paint only once they are over. Until then it is painted straight
// into its backing store and put on the screen, which handles no event, so no
// input reaches a handler during a run.
void TForm4::PaintNow(const QRect& area) {
  if (!isVisible()) return;
  if (testAttribute(Qt::WA_Mapped)) {
    repaint(area);
    lastPaint_ = clock_.Now();
    return;
  }
  QBackingStore* store = backingStore();
  if (store == nullptr) return;
  if (store->size() != size()) store->resize(size());
  const QRegion region(area);
  store->beginPaint(region);
  render(store->paintDevice(), area.topLeft(), region, DrawWindowBackground | DrawChildren);
  store->endPaint();
  Flush(area);
}

void TForm4::Flush(const QRect& area) {
  QBackingStore* store = backingStore();
  if (store == nullptr || !isVisible()) return;
  store->flush(area);
  lastPaint_ = clock_.Now();
}

// Title, icon and state belong to the frame; whether the window is active is
// compared when it is shown.
void TForm4::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::WindowStateChange:
    case QEvent::ModifiedChange:
      break;
    default:
      paintedWhole_ = false;
  }
  QWidget::changeEvent(event);
}

void TForm4::resizeEvent(QResizeEvent* event) {
  paintedWhole_ = false;
  QWidget::resizeEvent(event);
}

}  // namespace klikan
