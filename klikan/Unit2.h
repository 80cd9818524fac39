// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QFrame;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace platform {
class PictureBox;
}

namespace klikan {

// The help window. Closing it only hides it, so that it keeps its scroll position.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Typed characters are swallowed so that the text cannot be typed over.
  bool TMemo1KeyPress(QKeyEvent* event);

  QFrame* Panel1;
  QScrollArea* ScrollBox1;
  QPlainTextEdit* TMemo1;
  platform::PictureBox* Image1;
  QPushButton* BitBtn1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The scroll box follows the caret, which the memo cannot scroll to itself.
  void ShowCaret();
};

}  // namespace klikan
