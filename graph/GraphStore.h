// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "FoundCliqueList.h"
#include "platform/TextList.h"

namespace graph {

using platform::TextList;

inline constexpr int PositionCount = 15;

// The graph as both programs hold it: node names, edge texts, the grid points
// and which grid position holds which hand-placed node.
struct GraphStore {
  TextList NodeList;
  TextList EdgeList;
  TextList GridX;
  TextList GridY;
  std::array<std::uint8_t, PositionCount> PositionUsed{};
  std::array<std::int32_t, PositionCount> NodePosition{};
};

// The analysis program adds the cliques found and the cached one-byte counts.
struct AnalysisStore : GraphStore {
  FoundCliqueList CliqueList;
  std::uint8_t NodeCount = 0;
  std::uint8_t EdgeCount = 0;

  void RefreshNodeCount() { NodeCount = static_cast<std::uint8_t>(NodeList.Count()); }
  void RefreshEdgeCount() { EdgeCount = static_cast<std::uint8_t>(EdgeList.Count()); }
  void RefreshCounts() {
    RefreshNodeCount();
    RefreshEdgeCount();
  }
};

}  // namespace graph
