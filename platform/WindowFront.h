// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Shows a modeless window, restored if it was minimised, in front of the others.
void ShowInFront(QWidget* window);

}  // namespace platform
