#pragma once

#include <QWidget>

namespace klikbau {

// The one window of the graph builder.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace klikbau
