// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/TextList.h"

namespace graph {

using platform::TextList;

// An edge text's two ends, split at its first "-"; without one the left end is empty.
struct EdgeEnds {
  std::string_view left;
  std::string_view right;
};
EdgeEnds SplitEdge(std::string_view edge);

// The first edgeCount entries of edges that have name as an end (exact text).
TextList IncidentEdges(const TextList& edges, std::string_view name, std::uint8_t edgeCount);

// The other end of each given edge: its right end when the left end is name,
// otherwise its left end.
TextList NeighbourNames(const TextList& edges, std::string_view name);

// "(" members joined by "-" ")".
std::string FormatClique(const TextList& members);

}  // namespace graph
