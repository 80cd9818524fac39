// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "WalkNeighbours.h"

namespace heuristic {

// The walk's steps looked up by the draw's top bits. A step from a node with k
// neighbours goes to neighbour floor(draw * k / 2^32). The draws of one bin of
// top bits mostly pick one neighbour, which the bin holds; a bin whose draws
// straddle two neighbours is marked, and there the step is worked out. So a
// step costs one load where it used to cost two loads and a multiplication.
class StepTable {
 public:
  explicit StepTable(const WalkNeighbours& neighbours);

  // Takes one step per draw from node, in their order, adding one to arrivals
  // of each node moved to; stops before a step from a node without neighbours.
  // Returns the number of draws used and leaves node where the walker stands.
  std::size_t Walk(std::uint32_t& node, std::span<const std::uint32_t> draws,
                   std::span<std::uint32_t> arrivals) const;

 private:
  static constexpr std::uint16_t Straddles = 0xffff;

  const WalkNeighbours& neighbours_;
  unsigned bits_;
  // Per node 2^bits_ bins, each the row (node << bits_) of the node moved to.
  std::vector<std::uint16_t> rows_;
};

}  // namespace heuristic
