// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <chrono>

#include "platform/Clock.h"
#include "platform/Progress.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace klikan {

// The progress window of the long computations.
class TForm4 : public QWidget, public platform::Progress {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);
  // The window reads the time from clock, which must outlive it.
  explicit TForm4(const platform::Clock& clock, QWidget* parent = nullptr);

  void Show() override;
  void SetMaximum(int maximum) override;
  void SetPosition(int position) override;
  void Close() override;
  int NextShownPosition(int position) const override;

  int Maximum() const { return maximum_; }
  // The shortest time between two pictures of the bar during a run. A run is
  // over in a fraction of a second, and each picture costs as much as tens of
  // thousands of its steps.
  std::chrono::duration<double> PictureInterval() const;
  static constexpr double PicturesPerSecond = 30;
  int Position() const { return position_; }

  QFrame* Panel1;
  QLabel* StaticText1;
  QProgressBar* ProgressBar1;
  QLabel* StaticText2;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateBar();
  int FillAt(int position) const;
  int NextPixelPosition(int position) const;
  void RepaintBar();
  void PaintBarEnd();
  bool PaintedSizeMatches();
  void PaintNow(const QRect& area);
  void Flush(const QRect& area);

  int maximum_ = 100;
  int position_ = 0;
  int shownFill_ = -1;
  int paintedFill_ = 0;
  bool paintedWhole_ = false;  // the backing store holds the whole window, its bar at paintedFill_
  bool paintedActive_ = false;
  const platform::Clock& clock_;
  platform::Clock::TimePoint lastPaint_;
  platform::Clock::TimePoint reportedAt_;  // of position_
  double positionsPerSecond_ = 0;
};

}  // namespace klikan
