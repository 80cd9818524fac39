// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "GraphStore.h"
#include "NodeLayout.h"
#include "platform/Colours.h"
#include "platform/Overlay.h"

namespace graph {

// The mark of a clique over a known drawing: every drawn member filled from a
// little beyond its outline in to the white core under its red name, and a band
// along every edge of the store between two drawn members, as the drawing draws it. A
// member the drawing does not show is left out; over an unknown drawing the
// mark is empty.
platform::OverlayLayer CliqueMark(const TextList& members, KnownDrawing drawing,
                                  const GraphStore& store, const GridPlaces& recognised,
                                  const platform::MarkStyle& style);

// A missing edge between two drawn nodes, dashed where the drawing would draw
// it; empty unless the drawing shows both.
platform::OverlayLayer GapMark(const std::string& from, const std::string& to, KnownDrawing drawing,
                               const GraphStore& store, const GridPlaces& recognised,
                               platform::Colour colour);

}  // namespace graph
