// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "GraphStore.h"
#include "platform/Picture.h"

namespace graph {

// The grid position on which a picture shows each node "0" to "14"; -1 for a
// node it does not show.
using GridPlaces = std::array<std::int32_t, PositionCount>;

GridPlaces NoGridPlaces();
bool AnyPlace(const GridPlaces& places);

// Finds the nodes a picture shows as the programs draw them: on a grid
// position, the disc and the name exactly as DrawNode paints them, crossed at
// most by black lines. A position where no name or more than one fits, and a
// name that fits on more than one position, stay unknown.
GridPlaces RecogniseNodes(const platform::Picture& picture);

}  // namespace graph
