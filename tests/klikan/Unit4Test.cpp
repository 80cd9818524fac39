// SPDX-License-Identifier: MIT
#include "klikan/Unit4.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <thread>

#include "platform/Random.h"

namespace {

TEST(TForm4, StartsHiddenWithItsLayout) {
  klikan::TForm4 form;
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Fortschritt"));
  EXPECT_EQ(form.ProgressBar1->geometry(), QRect(16, 40, 441, 17));
  EXPECT_EQ(form.StaticText1->text(), QStringLiteral("Berechnungs-Fortschritt"));
  EXPECT_EQ(form.StaticText2->text(), QStringLiteral("Bitte warten..."));
  EXPECT_EQ(form.Maximum(), 100);
  EXPECT_EQ(form.Position(), 0);
}

TEST(TForm4, FillsTheBarInProportionAndHides) {
  klikan::TForm4 form;
  form.Show();
  EXPECT_TRUE(form.isVisible());
  form.SetMaximum(9);
  form.SetPosition(3);
  const QProgressBar* bar = form.ProgressBar1;
  EXPECT_EQ(bar->value() * 3, bar->maximum());
  form.SetPosition(9);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(form.Position(), 9);
  form.Close();
  EXPECT_FALSE(form.isVisible());
}

TEST(TForm4, KeepsThePositionExactWhileTheBarMovesInPixels) {
  klikan::TForm4 form;
  form.SetMaximum(9'000'000);
  form.SetPosition(8'999'999);
  EXPECT_EQ(form.Position(), 8'999'999);
  EXPECT_EQ(form.Maximum(), 9'000'000);
  // A later, smaller maximum clamps the shown position until the next update.
  form.SetMaximum(0);
  EXPECT_EQ(form.ProgressBar1->value(), 0);
}

TEST(TForm4, NamesThePositionAtWhichTheBarGrowsByAPixel) {
  klikan::TForm4 form;
  ASSERT_EQ(form.ProgressBar1->width(), 441);
  struct Case {
    int maximum;
    int position;
    int next;
  };
  // 9 000 000 / 441 = 20 408.2 positions per pixel.
  for (const Case& c : {Case{9'000'000, 0, 20'409}, Case{9'000'000, 20'409, 40'817},
                        Case{9'000'000, -1, 20'409}, Case{9'000'000, 8'999'999, 9'000'000},
                        Case{9, 3, 4}, Case{9, 9, INT_MAX}, Case{0, 0, INT_MAX}}) {
    form.SetMaximum(c.maximum);
    EXPECT_EQ(form.NextShownPosition(c.position), c.next)
        << "maximum " << c.maximum << ", position " << c.position;
  }
  // The bar indeed stays until that position and grows there.
  form.SetMaximum(9'000'000);
  form.SetPosition(20'408);
  EXPECT_EQ(form.ProgressBar1->value(), 0);
  form.SetPosition(20'409);
  EXPECT_EQ(form.ProgressBar1->value(), 1);
}

// The processor time this thread has had: a run's steps advance only while it
// runs, whatever else the machine does.
std::chrono::duration<double> ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::duration<double>(now.tv_sec + now.tv_nsec * 1e-9);
}

TEST(TForm4, LeavesOutTheReportsBetweenTwoPicturesOfTheBar) {
  klikan::TForm4 form;
  form.Show();
  constexpr int Maximum = 9'000'000;
  form.SetMaximum(Maximum);
  // A run that draws four times per step, longer than a walk of as many steps.
  platform::Random random;
  std::uint32_t sum = 0;
  int reports = 0;
  std::chrono::duration<double> longestGap{0};
  for (int position = 0;;) {
    form.SetPosition(position);
    ++reports;
    if (position == Maximum - 1) break;
    const int next = std::min(form.NextShownPosition(position), Maximum - 1);
    const auto before = ThreadTime();
    for (; position < next; ++position) {
      sum += random.Below(14) + random.Below(14) + random.Below(14) + random.Below(14);
    }
    longestGap = std::max(longestGap, ThreadTime() - before);
  }
  form.Close();
  EXPECT_GT(sum, 0u);
  // Far fewer reports than the bar has pixels, and still one in every two of
  // the bar's picture intervals of the run's time: only a report can paint it.
  EXPECT_LT(reports, 300);
  EXPECT_LT(longestGap, 2 * form.PictureInterval());
}

// What the screen holds of the window: the offscreen platform keeps every
// window's last flushed picture.
QImage OnScreen(const QWidget& window, const QRect& area) {
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .copy(area)
      .convertToFormat(QImage::Format_RGB32);
}

QImage AsPainted(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(TForm4, IsOnTheScreenAsSoonAsShownWithoutTheEventLoop) {
  klikan::TForm4 form;
  form.SetMaximum(10);
  form.SetPosition(4);
  form.Show();
  EXPECT_EQ(OnScreen(form, form.rect()), AsPainted(form));
  form.Close();
  // Shown again after the bar moved while hidden, and after the colours changed.
  form.SetPosition(9);
  form.Show();
  EXPECT_EQ(OnScreen(form, form.rect()), AsPainted(form));
  form.Close();
  form.setPalette(QPalette(Qt::darkCyan));
  form.Show();
  EXPECT_EQ(OnScreen(form, form.rect()), AsPainted(form));
  form.Close();
}

TEST(TForm4, BarOnTheScreenFollowsItsFilledWidthAsPaintedWhole) {
  klikan::TForm4 form;
  form.Show();
  form.SetMaximum(441);
  const QRect bar = form.ProgressBar1->geometry().translated(form.Panel1->pos());
  // Steps of one pixel and jumps, forwards and back, to both ends; each late
  // enough after the one before for the bar to be painted again.
  for (const int position : {1, 2, 3, 40, 41, 200, 199, 0, 439, 440, 441}) {
    std::this_thread::sleep_for(form.PictureInterval() + std::chrono::milliseconds(5));
    form.SetPosition(position);
    EXPECT_EQ(OnScreen(form, bar), AsPainted(*form.ProgressBar1)) << "position " << position;
  }
  form.Close();
}

TEST(TForm4, HandlesNoEventWhileARunReports) {
  struct Counter : QObject {
    bool event(QEvent*) override {
      ++received;
      return true;
    }
    int received = 0;
  } counter;
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  klikan::TForm4 form;
  form.Show();
  form.SetMaximum(441);
  for (int position = 0; position <= 441; ++position) form.SetPosition(position);
  form.Close();
  EXPECT_EQ(counter.received, 0);
  QCoreApplication::sendPostedEvents(&counter);
  EXPECT_EQ(counter.received, 1);
}

}  // namespace
