// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace platform {

struct FontSpec {
  int pixels = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// "Courier New" and "MS Sans Serif" resolve to metric-compatible free faces.
QFont CourierNew(FontSpec style);
QFont SansSerif(FontSpec style);

}  // namespace platform
