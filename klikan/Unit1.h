#pragma once

#include <QWidget>

namespace klikan {

// The main window of the analysis program.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace klikan
