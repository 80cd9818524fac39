// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <chrono>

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

  void Show() override;
  void SetMaximum(int maximum) override;
  void SetPosition(int position) override;
  void Close() override;
  int NextShownPosition(int position) const override;

  int Maximum() const { return maximum_; }
  int Position() const { return position_; }

  QFrame* Panel1;
  QLabel* StaticText1;
  QProgressBar* ProgressBar1;
  QLabel* StaticText2;

 private:
  void UpdateBar();
  int FillAt(int position) const;
  void RepaintBar();
  void PaintNow(const QRect& area);

  int maximum_ = 100;
  int position_ = 0;
  int shownFill_ = -1;
  int paintedFill_ = 0;
  std::chrono::steady_clock::time_point lastPaint_;
};

}  // namespace klikan
