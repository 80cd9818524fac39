// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "graph/Generators.h"

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace common {

// Asks for the parameters of one generator; only the fields its graph needs are shown.
class GeneratorDialog : public QDialog {
  Q_OBJECT

 public:
  GeneratorDialog(graph::GeneratorKind kind, const graph::GeneratorParameters& offered,
                  QWidget* parent);

  graph::GeneratorParameters Parameters() const;

  QSpinBox* Nodes;
  QSpinBox* Parts;
  QSpinBox* PartSize;
  QDoubleSpinBox* Chance;
  QSpinBox* CliqueSize;
  QSpinBox* Seed;
  // Why the parameters make no graph, in red; empty when they make one.
  QLabel* Problem;
  // That the grid cannot show the graph without an edge through a node; empty when it can.
  QLabel* Hidden;
  QDialogButtonBox* Buttons;
  QPushButton* Accept;

 private:
  void Check();

  graph::GeneratorKind kind_;
};

}  // namespace common
