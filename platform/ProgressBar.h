// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressBar>

namespace platform {

// A progress bar that shows no text. To decide whether a new value needs a
// repaint, Qt builds the bar's style option, and with it the percentage text,
// even when no text is shown; a run that moves the bar one pixel at a time
// would pay for that text at every pixel.
class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent);

 protected:
  void initStyleOption(QStyleOptionProgressBar* option) const override;
};

}  // namespace platform
