// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// The menu key, and Shift+F10 for keyboards without one, open the context
// menu of the control that has the focus in the window, as the desktop's own
// menu key does where the window system turns it into a context menu request.
void OpenContextMenusByKey(QWidget* window);

}  // namespace platform
