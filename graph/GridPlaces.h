// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "GraphStore.h"

namespace graph {

// The grid position on which a picture shows each node "0" to "14"; -1 for a
// node it does not show.
using GridPlaces = std::array<std::int32_t, PositionCount>;

inline GridPlaces NoGridPlaces() {
  GridPlaces places;
  places.fill(-1);
  return places;
}

inline bool AnyPlace(const GridPlaces& places) {
  return std::any_of(places.begin(), places.end(), [](std::int32_t p) { return p >= 0; });
}

}  // namespace graph
