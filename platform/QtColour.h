// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "platform/Colours.h"

namespace platform {

// A system colour as Qt paints it.
inline QColor ToQColor(Colour c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace platform
