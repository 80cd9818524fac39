// SPDX-License-Identifier: MIT
#pragma once

class QListWidget;

namespace platform {

// Ctrl and an arrow key move the list's current entry one place back or on, as
// dragging it with the mouse does; the model reports the move as rows moved.
void MoveEntriesByKeys(QListWidget* list);

}  // namespace platform
