// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "graph/EditStep.h"
#include "graph/Editing.h"
#include "graph/GraphStore.h"
#include "platform/Dialogs.h"

class QAbstractButton;
class QLineEdit;

namespace platform {
class PictureBox;
class UpDown;
}  // namespace platform

namespace common {

// The controls through which a window offers the editing tools; each window
// fills one in once, after making its controls.
struct EditTools {
  platform::UpDown* positionSelector = nullptr;
  QLineEdit* positionDisplay = nullptr;
  QAbstractButton* eraseButton = nullptr;
  platform::UpDown* firstEndSelector = nullptr;
  QLineEdit* firstEndDisplay = nullptr;
  platform::UpDown* secondEndSelector = nullptr;
  QLineEdit* secondEndDisplay = nullptr;
  QAbstractButton* edgeButton = nullptr;
};

// The editing steps of graph/Editing on the chosen positions and nodes, with
// their outcome written into the controls; each says which step it did, if any.
void ShowPosition(const EditTools& tools, const graph::GraphStore& store);
std::optional<graph::EditStep> AddNode(const EditTools& tools, graph::GraphStore& store,
                                       platform::PictureBox& surface, platform::Dialogs& dialogs);
graph::EditStep DeleteFreePositions(const EditTools& tools, const graph::GraphStore& store,
                                    platform::PictureBox& surface);
// The chosen node number of one end.
void ShowEdgeEnd(const EditTools& tools, graph::EdgeEnd end);
std::optional<graph::EditStep> AddEdge(const EditTools& tools, graph::GraphStore& store,
                                       platform::PictureBox& surface, platform::Dialogs& dialogs);
// The tools as they are when the graph shown is the one given: the labels
// erased or not, the position display for the chosen position.
void ShowToolsFor(const EditTools& tools, const graph::GraphStore& store, bool joining);
// Whether the labels of the free positions have been erased.
bool Joining(const EditTools& tools);

}  // namespace common
