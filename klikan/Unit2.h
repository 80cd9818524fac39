#pragma once

#include <QWidget>

namespace klikan {

// The help window.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace klikan
