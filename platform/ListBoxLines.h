// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TextList.h"

class QListWidget;

namespace platform {

// Replaces the lines of the list box by the entries of the list, in order.
void ShowLines(QListWidget& box, const TextList& lines);

}  // namespace platform
