#pragma once

#include <QWidget>

#include "graph/GraphStore.h"

namespace platform {
class Progress;
class Random;
}  // namespace platform

namespace heuristic {

// The heuristic window: the number of walk steps, the walk and its chart.
class TForm6 : public QWidget {
  Q_OBJECT

 public:
  TForm6(graph::AnalysisStore& store, platform::Progress& progress, platform::Random& random,
         QWidget* parent = nullptr);

 private:
  graph::AnalysisStore& store_;
  platform::Progress& progress_;
  platform::Random& random_;
};

}  // namespace heuristic
