// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

// A pair of arrows that steps a position between a minimum and a maximum
// without wrapping. Click fires only when a click changed the position;
// SetPosition from code fires nothing.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(int minimum, int maximum, int position, QWidget* parent);

  int Position() const { return position_; }
  void SetPosition(int position);

  // The arrows show only a glyph; a screen reader says "<subject> erhöhen"
  // and "<subject> verringern".
  void NameArrows(const QString& subject);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);

  int min_;
  int max_;
  int position_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform
