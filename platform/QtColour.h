// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "platform/Colours.h"

namespace platform {

// A system colour as Qt paints it.
inline QColor ToQColor(Colour c) {
  return QColor(c.r, c.g, c.b);
}

// A colour Qt paints, as a system colour.
inline Colour FromQColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace platform
