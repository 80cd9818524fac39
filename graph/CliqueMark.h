// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "GraphStore.h"
#include "NodeLayout.h"
#include "platform/Colours.h"
#include "platform/Overlay.h"

namespace graph {

// The mark of a clique over a known drawing: every drawn member filled, a little
// beyond its outline, and a thick line between every two drawn members. A member
// the drawing does not show is left out; over an unknown drawing the mark is empty.
platform::OverlayLayer CliqueMark(const TextList& members, KnownDrawing drawing,
                                  const GraphStore& store, platform::Colour colour);

// A missing edge between two drawn nodes, dashed from centre to centre; empty
// unless the drawing shows both.
platform::OverlayLayer GapMark(const std::string& from, const std::string& to, KnownDrawing drawing,
                               const GraphStore& store, platform::Colour colour);

}  // namespace graph
