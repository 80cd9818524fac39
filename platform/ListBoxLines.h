// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TextList.h"

class QListWidget;

namespace platform {

// Replaces the lines of the list box by the entries of the list, in order, each
// as a window shows it (ShownText); the list itself keeps the whole texts.
void ShowLines(QListWidget& box, const TextList& lines);

}  // namespace platform
