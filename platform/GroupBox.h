// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace platform {

// A group box painted in bands of a few rows. Qt hands every fill of 96 rows or
// more to its thread pool and waits for the threads; a group box's frame edges
// are that tall, and starting and waking the threads costs far more than
// drawing them, most of all at start-up, when the threads do not yet exist.
// Clipped to bands, every fill stays on this thread; the pixels are the same.
class GroupBox : public QGroupBox {
  Q_OBJECT

 public:
  GroupBox(const QString& title, QWidget* parent);

  static constexpr int BandRows = 48;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
