// SPDX-License-Identifier: MIT
#include "EditTools.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "graph/EditRules.h"
#include "platform/PictureBox.h"
#include "platform/UpDown.h"

namespace common {

namespace {

// Runs the editing steps on what is chosen in the controls and writes the outcome back into them.
// AddNode and AddEdge read the selectors, draw through a canvas on the picture and pass the
// resulting view on to the controls, where an unset field of the view leaves its control as it is.
// A view with a message means that the step was not done, so the user sees the message and the
// caller gets no step. The erase button's enabled state doubles as the memory of whether the
// labels are erased: ShowToolsFor sets it and Joining reads it.
void ShowInControls(const EditTools& tools, const graph::EditView& view) {
  if (view.positionText) tools.positionDisplay->setText(QString::fromStdString(*view.positionText));
  if (view.eraseEnabled) tools.eraseButton->setEnabled(*view.eraseEnabled);
  if (view.edgeToolsEnabled) {
    for (QWidget* tool :
         {static_cast<QWidget*>(tools.edgeButton), static_cast<QWidget*>(tools.firstEndSelector),
          static_cast<QWidget*>(tools.secondEndSelector)}) {
      tool->setEnabled(*view.edgeToolsEnabled);
    }
  }
}

// True when the step was done.
bool Show(const EditTools& tools, const graph::EditView& view, platform::Dialogs& dialogs) {
  if (view.message) dialogs.Message(*view.message, graph::EditMessageCaption);
  ShowInControls(tools, view);
  return !view.message;
}

}  // namespace

void ShowPosition(const EditTools& tools, const graph::GraphStore& store) {
  const std::string text = graph::PositionText(store, tools.positionSelector->Position());
  tools.positionDisplay->setText(QString::fromStdString(text));
}

std::optional<graph::EditStep> AddNode(const EditTools& tools, graph::GraphStore& store,
                                       platform::PictureBox& surface, platform::Dialogs& dialogs) {
  const int position = tools.positionSelector->Position();
  // Taken before graph::AddNode changes the store, so that the recorded step holds the number of
  // this node and not that of the next.
  const std::optional<int> number = graph::NewNodeNumber(store);
  platform::Canvas canvas = surface.DrawOnPicture();
  if (!Show(tools, graph::AddNode(store, canvas, position), dialogs)) return std::nullopt;
  return graph::PlaceNode{.position = position, .number = *number};
}

// Unlike adding, this step is reported as done in every case, which is why it returns no optional.
graph::EditStep DeleteFreePositions(const EditTools& tools, const graph::GraphStore& store,
                                    platform::PictureBox& surface) {
  platform::Canvas canvas = surface.DrawOnPicture();
  ShowInControls(tools, graph::DeleteFreePositions(store, canvas));
  return graph::EraseLabels{};
}

void ShowEdgeEnd(const EditTools& tools, graph::EdgeEnd end) {
  const bool first = end == graph::EdgeEnd::First;
  const platform::UpDown* selector = first ? tools.firstEndSelector : tools.secondEndSelector;
  QLineEdit* display = first ? tools.firstEndDisplay : tools.secondEndDisplay;
  display->setText(QString::number(selector->Position()));
}

std::optional<graph::EditStep> AddEdge(const EditTools& tools, graph::GraphStore& store,
                                       platform::PictureBox& surface, platform::Dialogs& dialogs) {
  const int first = tools.firstEndSelector->Position();
  const int second = tools.secondEndSelector->Position();
  platform::Canvas canvas = surface.DrawOnPicture();
  if (!Show(tools, graph::AddEdge(store, canvas, first, second), dialogs)) return std::nullopt;
  return graph::JoinNodes{.first = first, .second = second};
}

// Erasing and joining exclude each other: with joining true the erase button is off and the edge
// tools are on, with false the reverse.
void ShowToolsFor(const EditTools& tools, const graph::GraphStore& store, bool joining) {
  ShowInControls(tools,
                 {.positionText = graph::PositionText(store, tools.positionSelector->Position()),
                  .eraseEnabled = !joining,
                  .edgeToolsEnabled = joining});
}

bool Joining(const EditTools& tools) {
  // Relies on the erase button being disabled for no other reason than erased labels.
  return !tools.eraseButton->isEnabled();
}

}  // namespace common
