// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QFrame;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace klikan {

// The version window. Closing it only hides it, so that it keeps its state.
class TForm3 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);

  // Typed characters are swallowed so that the notes cannot be typed over.
  bool Memo1KeyPress(QKeyEvent* event);

  QFrame* Panel1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;
};

}  // namespace klikan
