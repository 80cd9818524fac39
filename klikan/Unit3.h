#pragma once

#include <QWidget>

namespace klikan {

// The version window.
class TForm3 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);
};

}  // namespace klikan
