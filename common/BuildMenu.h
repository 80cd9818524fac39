// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "BuildHistory.h"
#include "GeneratorDialog.h"

class QAction;
class QMenu;
class QWidget;

namespace common {

// The entries of a drawing's context menu for building a graph: undo and
// redo (also by Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in the window), removing the
// node or the edge under the pointer, and the generators.
class BuildMenu : public QObject {
  Q_OBJECT

 public:
  BuildMenu(QWidget& window, BuildHistory& history, const graph::GraphStore& store);

  void AddTo(QMenu& menu);
  // Before the menu opens: the place on the drawing where it opens, none when
  // it opens from the keyboard.
  void PrepareAt(std::optional<QPoint> place);

  QAction* Undo;
  QAction* Redo;
  QAction* RemoveNode;
  QAction* RemoveEdge;
  QMenu* Generators;
  std::vector<QAction*> Generate;
  // Where the parameters come from; tests answer in the dialog's place.
  AskGenerator Ask = AskInDialog;
  // Whether the graph is one built by hand, for which the entries and keys are there at all.
  std::function<bool()> Offered = [] { return true; };

 signals:
  // An entry or key changed the graph and the drawing.
  void Changed();

 private:
  void DoUndo();
  void DoRedo();
  void DoGenerate(graph::GeneratorKind kind);

  QWidget& window_;
  BuildHistory& history_;
  const graph::GraphStore& store_;
  std::optional<int> nodeHere_;
  std::optional<std::string> edgeHere_;
  std::map<graph::GeneratorKind, graph::GeneratorParameters> offered_;
};

}  // namespace common
