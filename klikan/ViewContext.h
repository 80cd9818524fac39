// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <typeindex>

#include "common/WindowDialogs.h"
#include "graph/EditSteps.h"
#include "graph/Generators.h"

class QWidget;

namespace graph {
class CurrentGraph;
}

namespace platform {
class PictureBox;
class Progress;
class Random;
}  // namespace platform

namespace klikan {

// What a window beyond the given ones may use of the program: the current
// graph, with its announcements, and the main window's drawing, on which its
// marks appear. It never sees another window.
struct ViewContext {
  graph::CurrentGraph& current;
  platform::PictureBox& drawing;
  common::WindowDialogs& dialogs;
  platform::Random& random;
  platform::Progress& progress;
  // Builds a graph anew in the main window's build mode by these steps, as a
  // generator of the drawing's menu does, announced as one change.
  std::function<void(const graph::EditSteps&)> buildInBuildMode;
  // "Graph erzeugen" of the drawing's menu, asked over parent; the build mode
  // is chosen first where the main window is not in it.
  std::function<void(graph::GeneratorKind, QWidget* parent)> generateInBuildMode;
  // The main window's given controls, used as a teacher uses them: an item of
  // the graph selection (loaded afresh where it is chosen already), the k
  // spinner, "Berechnen!" and "Beantworten!".
  std::function<void(int item)> chooseGraph;
  std::function<void(int k)> chooseK;
  std::function<void()> calculate;
  std::function<void()> answer;
  // Opens a registered window as its menu entry does, and gives it.
  std::function<QWidget*(std::type_index kind)> openWindow;
};

}  // namespace klikan
