// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace klikan {

// What a marking window says over a drawing whose node places it does not know.
inline QString UnknownPlacesSentence() {
  return QStringLiteral("Die Knotenplätze der Zeichnung sind unbekannt.");
}

}  // namespace klikan
