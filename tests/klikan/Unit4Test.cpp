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
#include <vector>

#include "support/TestClock.h"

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

using std::chrono::microseconds;
using std::chrono::milliseconds;
using testsupport::TestClock;

// Shown, then told of position 0 and, d later, of position p: the window takes
// the pace p / d and looks ahead half the time left until the bar's next
// picture, 1/30 s after the last one, at that pace; never before the next pixel.
TEST(TForm4, LooksAheadHalfTheWaitForTheNextPictureAtTheRunsPace) {
  struct Case {
    int position;
    milliseconds after;
    int next;
  };
  // 9 000 000 / 441 = 20 408.2 positions per pixel; 1/30 s = 33.333 ms.
  for (const Case& c : {
           // 10^7 a second, 23.333 ms left: 100 000 + 116 666.7.
           Case{100'000, milliseconds(10), 216'666},
           // 2.5 x 10^6 a second; the bar was painted at this report, so a
           // whole interval is left: 100 000 + 41 666.7.
           Case{100'000, milliseconds(40), 141'666},
           // 10^5 a second: 1 166.7 ahead is short of the next pixel.
           Case{1'000, milliseconds(10), 20'409},
           // 0.333 ms left at 3.03 x 10^6 a second: 505 ahead, short of pixel 5.
           Case{100'000, milliseconds(33), 102'041},
           // The picture is overdue, but the bar has not grown: the next pixel.
           Case{10'000, milliseconds(40), 20'409},
       }) {
    TestClock clock;
    klikan::TForm4 form(clock);
    ASSERT_EQ(form.PictureInterval(), std::chrono::duration<double>(1.0 / 30));
    form.Show();
    form.SetMaximum(9'000'000);
    form.SetPosition(0);
    clock.At(c.after);
    form.SetPosition(c.position);
    EXPECT_EQ(form.NextShownPosition(c.position), c.next)
        << "position " << c.position << " after " << c.after.count() << " ms";
    form.Close();
  }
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

// A run of 441 000 positions, one every microsecond, reporting as a walk does:
// the position the window names, the last one in any case. A pixel is 1 000
// positions. From a picture at t, the reports go half the rest of the wait
// ahead (t + 16 666, + 24 999, + 29 166, + 31 249, + 32 291), then from pixel
// to pixel; the one at t + 33 000 is short of the interval, the one at
// t + 34 000 paints. Before the first picture the run has no pace until 1 000.
TEST(TForm4, LeavesOutTheReportsBetweenTwoPicturesOfTheBar) {
  TestClock clock;
  klikan::TForm4 form(clock);
  ASSERT_EQ(form.PictureInterval(), std::chrono::duration<double>(1.0 / 30));
  form.Show();
  constexpr int Maximum = 441'000;
  form.SetMaximum(Maximum);
  const QRect bar = form.ProgressBar1->geometry().translated(form.Panel1->pos());
  QImage onScreen = OnScreen(form, bar);
  std::vector<int> reports;
  std::vector<int> pictures;
  for (int due = 0;;) {
    const int position = std::min(due, Maximum - 1);
    clock.At(microseconds(position));
    form.SetPosition(position);
    reports.push_back(position);
    if (QImage now = OnScreen(form, bar); now != onScreen) {
      pictures.push_back(position);
      onScreen = std::move(now);
    }
    if (position == Maximum - 1) break;
    due = std::max(position + 1, form.NextShownPosition(position));
  }
  form.Close();
  std::vector<int> expected{0, 1'000, 17'166, 25'249, 29'291, 31'312, 32'322, 33'000, 34'000};
  std::vector<int> expectedPictures;
  for (int t = 34'000; t <= 408'000; t += 34'000) {
    expectedPictures.push_back(t);
    for (const int ahead : {16'666, 24'999, 29'166, 31'249, 32'291, 33'000, 34'000}) {
      if (t + ahead < Maximum) expected.push_back(t + ahead);
    }
  }
  expected.push_back(Maximum - 1);
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(pictures, expectedPictures);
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
  TestClock clock;
  klikan::TForm4 form(clock);
  form.Show();
  form.SetMaximum(441);
  const QRect bar = form.ProgressBar1->geometry().translated(form.Panel1->pos());
  // Steps of one pixel and jumps, forwards and back, to both ends; each a
  // picture interval after the one before, so that the bar is painted again.
  std::chrono::microseconds now{0};
  for (const int position : {1, 2, 3, 40, 41, 200, 199, 0, 439, 440, 441}) {
    now += std::chrono::microseconds(33'334);
    clock.At(now);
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
