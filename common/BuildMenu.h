// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuildHistory.h"
#include "WindowDialogs.h"
#include "platform/Random.h"

class QAction;
class QMenu;
class QWidget;

namespace common {

// "Graph erzeugen" with one entry per generator, in the lesson's order.
QMenu* MakeGeneratorMenu(QWidget& parent, const std::function<void(graph::GeneratorKind)>& chosen,
                         std::vector<QAction*>& entries);

// The entries of a drawing's context menu for building a graph: undo and
// redo (also by Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in the window), removing the
// node or the edge under the pointer, and the generators.
class GraphCircleWindow;

class BuildMenu : public QObject {
  Q_OBJECT

 public:
  // A random generator is offered a seed drawn from random; dialogs ask for the parameters.
  BuildMenu(QWidget& window, BuildHistory& history, const graph::GraphStore& store,
            platform::Random& random, WindowDialogs& dialogs);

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
  // Whether the graph is one built by hand, for which the entries and keys are there at all.
  std::function<bool()> Offered = [] { return true; };
  // Opened without a pointer on the drawing, the entries remove the node on the
  // position and the edge between the two nodes chosen in these tools.
  const EditTools* Tools = nullptr;
  // A generated graph the grid cannot show clean, on a circle; made when first needed.
  GraphCircleWindow* Circle = nullptr;

  // Asks over parent for a graph of that kind, as the entry does, and builds
  // it; ready runs first, once the user has chosen, to make the way for it.
  void GenerateAsked(graph::GeneratorKind kind, QWidget* parent,
                     const std::function<void()>& ready);
  // After any change of the graph: the circle goes unless it still shows the graph as it is.
  void GraphChanged();

 signals:
  // An entry or key changed the graph and the drawing.
  void Changed();

 private:
  void ShowOnCircle(graph::GeneratorKind kind, const graph::GeneratorParameters& chosen);
  void DoUndo();
  void DoRedo();

  QWidget& window_;
  BuildHistory& history_;
  const graph::GraphStore& store_;
  platform::Random& random_;
  WindowDialogs& dialogs_;
  std::optional<int> nodeHere_;
  std::optional<std::string> edgeHere_;
  std::map<graph::GeneratorKind, graph::GeneratorParameters> offered_;
  // The graph's texts when the circle was shown.
  std::string circleGraph_;
};

}  // namespace common
