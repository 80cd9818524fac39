// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

// A pair of arrows that steps a position between a minimum and a maximum
// without wrapping. Click fires only when a click changed the position;
// SetPosition from code fires nothing. Reached with Tab, the up and down
// arrow keys step it as the arrows do.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(int minimum, int maximum, int position, QWidget* parent);

  int Minimum() const { return min_; }
  int Maximum() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position);
  // Steps towards the position as clicks would, one Click for the change.
  void StepTo(int position);

  // The arrows show only a glyph; a screen reader says "<subject> erhöhen"
  // and "<subject> verringern", and the spinner itself "<subject>".
  void NameArrows(const QString& subject);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step(int delta);
  void PlaceArrows();
  void Announce();

  int min_;
  int max_;
  int position_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform
