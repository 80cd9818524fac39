// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "ViewContext.h"
#include "graph/CurrentGraph.h"
#include "platform/TextList.h"
#include "reduction/CnfFormula.h"
#include "reduction/FormulaGraph.h"

namespace platform {
class Announcer;
}  // namespace platform

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace klikan {

class FormulaDrawingWindow;

// A formula in conjunctive normal form turned into the graph whose cliques of
// one node per clause are its satisfying choices, built in the build mode; a
// clique chosen in any window is read back as an assignment and checked.
class ReductionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ReductionWindow(const ViewContext& context, QWidget* parent = nullptr);

  void BuildButtonClick();
  // Takes the largest clique of the exact listing, or shows that no assignment works.
  void ExactButtonClick();

  QLineEdit* FormulaEdit;
  QLabel* NotationLabel;
  QPushButton* BuildButton;
  QLabel* BuiltLabel;
  QListWidget* LiteralList;
  QPushButton* ExactButton;
  QLabel* CliqueLabel;
  QLabel* AssignmentLabel;
  QListWidget* CheckList;
  QLabel* VerdictLabel;
  QPushButton* CloseButton;
  // The graph on a circle of its own, shown where the grid hides an edge.
  FormulaDrawingWindow* Drawing;

  // What a screen reader says when the graph is built or the answer appears.
  platform::Announcer* ResultAnnouncer;

 private:
  void CreateControls();
  void Heard(graph::Changes what);
  // Whether the current graph is still the one built from the formula; the
  // search's deleting the nodes without edges leaves it so.
  bool GraphIsTheFormulas() const;
  void ClearReading();
  void ReadBack(const platform::TextList& members);
  void ShowUnsatisfiable(std::size_t largest);
  // "Größte Clique exakt" without saying it.
  void ShowExactAnswer();

  graph::CurrentGraph& current_;
  platform::Dialogs& dialogs_;
  std::function<void(const graph::EditSteps&)> build_;
  std::optional<reduction::CnfFormula> formula_;
  std::optional<reduction::FormulaGraph> graph_;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
