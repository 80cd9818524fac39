// SPDX-License-Identifier: MIT
#include "NodeOrder.h"

#include <numeric>
#include <utility>

namespace cliques {

// Makes orders of node places and applies them to a list; entry i of an order is the place that
// supplies position i.
std::vector<std::size_t> ListOrder(std::size_t count) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  return order;
}

std::vector<std::size_t> ShuffledOrder(std::size_t count, platform::Random& random) {
  std::vector<std::size_t> order = ListOrder(count);
  // Shuffles from the back; a single remaining entry needs no draw.
  for (std::size_t i = count; i > 1; --i) {
    const std::size_t j = random.Below(static_cast<std::uint32_t>(i));
    std::swap(order[i - 1], order[j]);
  }
  return order;
}

platform::TextList Reordered(const platform::TextList& nodes, std::span<const std::size_t> order) {
  platform::TextList reordered;
  // The order {2, 0, 1} turns A, B, C into C, A, B.
  for (const std::size_t place : order) reordered.Add(nodes[place]);
  return reordered;
}

}  // namespace cliques
