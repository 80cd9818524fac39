// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "graph/CurrentGraph.h"

namespace klikan {

// What a marking window says over a drawing whose node places it does not know.
inline QString UnknownPlacesSentence() {
  return QStringLiteral("Die Knotenplätze der Zeichnung sind unbekannt.");
}

// The line of a marking window about the drawing: the sentence where its marks
// cannot be shown, nothing where they can or there is nothing to mark.
inline QString PlacesLine(const graph::CurrentGraph& current) {
  const bool unknown =
      current.Drawing() == graph::KnownDrawing::None && current.Store().NodeList.Count() > 0;
  return unknown ? UnknownPlacesSentence() : QString();
}

}  // namespace klikan
