// SPDX-License-Identifier: MIT
#pragma once

#include "GraphStore.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"

class QAbstractButton;
class QLineEdit;

namespace platform {
class UpDown;
}

namespace graph {

// The controls through which a window offers the editing tools; each program
// passes its own.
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

enum class EdgeEnd { First, Second };

// The chosen position, marked "!" when a node sits on it.
void ShowPosition(const EditTools& tools, const GraphStore& store);
// Places a new node on the chosen position and draws it.
void AddNode(const EditTools& tools, GraphStore& store, platform::PictureBox& surface,
             platform::Dialogs& dialogs);
// Erases the labels of the free positions and opens the edge tools.
void DeleteFreePositions(const EditTools& tools, const GraphStore& store,
                         platform::PictureBox& surface);
// The chosen node number of one end.
void ShowEdgeEnd(const EditTools& tools, EdgeEnd end);
// Joins the two chosen nodes by an edge and draws it.
void AddEdge(const EditTools& tools, GraphStore& store, platform::PictureBox& surface,
             platform::Dialogs& dialogs);

}  // namespace graph
