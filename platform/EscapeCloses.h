// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Escape closes the window while it is active, as it closes a dialog.
void CloseOnEscape(QWidget* window);

}  // namespace platform
