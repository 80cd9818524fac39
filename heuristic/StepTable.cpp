// SPDX-License-Identifier: MIT
#include "StepTable.h"

#include <algorithm>

namespace heuristic {

namespace {

// Enough bins that few straddle two neighbours (at most one in 64 per
// neighbour), and few enough that the whole table stays in the first-level
// cache: 8192 bins of two bytes for all nodes together.
unsigned BinBits(const WalkNeighbours& neighbours) {
  std::uint32_t widest = 1;
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
    widest = std::max(widest, neighbours.Count(node));
  }
  unsigned bits = 6;
  while (bits < 16 && (1u << (bits - 6)) < widest) ++bits;
  while (bits > 1 && (static_cast<std::uint64_t>(neighbours.NodeCount()) << bits) > 8192) --bits;
  return bits;
}

}  // namespace

StepTable::StepTable(const WalkNeighbours& neighbours)
    : neighbours_(neighbours), bits_(BinBits(neighbours)) {
  const std::uint32_t bins = 1u << bits_;
  const std::uint64_t width = std::uint64_t{1} << (32 - bits_);
  const std::size_t size = static_cast<std::size_t>(neighbours.NodeCount()) << bits_;
  rows_.assign(size, Straddles);
  // Beyond 32 767 nodes a row no longer fits two bytes; every step is then
  // worked out.
  for (std::uint32_t node = 0; node < neighbours.NodeCount() && size <= Straddles; ++node) {
    const std::uint64_t k = neighbours.Count(node);
    for (std::uint32_t bin = 0; bin < bins && k != 0; ++bin) {
      const std::uint64_t lowest = bin * width;
      const auto first = static_cast<std::uint32_t>((lowest * k) >> 32);
      const auto last = static_cast<std::uint32_t>(((lowest + width - 1) * k) >> 32);
      if (first == last) {
        rows_[(node << bits_) + bin] =
            static_cast<std::uint16_t>(neighbours.At(node, first) << bits_);
      }
    }
  }
}

std::size_t StepTable::Walk(std::uint32_t& node, std::span<const std::uint32_t> draws,
                            std::span<std::uint32_t> arrivals) const {
  const std::uint16_t* rows = rows_.data();
  const unsigned bits = bits_;
  const unsigned shift = 32 - bits;
  std::uint32_t row = node << bits;
  std::size_t used = 0;
  for (; used < draws.size(); ++used) {
    const std::uint32_t draw = draws[used];
    std::uint32_t next = rows[row + (draw >> shift)];
    if (next == Straddles) [[unlikely]] {
      const std::uint32_t from = row >> bits;
      const std::uint32_t k = neighbours_.Count(from);
      if (k == 0) break;
      const auto pick = static_cast<std::uint32_t>((static_cast<std::uint64_t>(draw) * k) >> 32);
      next = neighbours_.At(from, pick) << bits;
    }
    ++arrivals[next >> bits];
    row = next;
  }
  node = row >> bits;
  return used;
}

}  // namespace heuristic
