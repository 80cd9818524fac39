// SPDX-License-Identifier: MIT
#include "NodeLinks.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

#include "GraphText.h"

namespace graph {

namespace {

constexpr std::uint64_t EveryByte = 0x0101010101010101;

// Eight bytes at once with "A" to "Z" turned into "a" to "z" and every other
// byte kept, as the list's look-up folds them. Names may be 32 KiB long, so
// they are not folded one byte at a time.
std::uint64_t FoldWord(std::uint64_t word) {
  const std::uint64_t low = word & (0x7F * EveryByte);
  const std::uint64_t fromA = low + (0x80 - 'A') * EveryByte;
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * EveryByte;
  const std::uint64_t upper = fromA & ~pastZ & ~word & (0x80 * EveryByte);
  return word | (upper >> 2);
}

unsigned char FoldByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

// The names ordered by their bytes with letter case ignored, then exactly. An
// order, unlike a hash, costs a look-up the same whatever names a file holds.
int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  // Long names mostly share long runs of bytes, which need no folding.
  constexpr std::size_t Run = 256;
  std::size_t at = 0;
  while (at + Run <= common && std::memcmp(a.data() + at, b.data() + at, Run) == 0) at += Run;
  for (; at + 8 <= common; at += 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a.data() + at, 8);
    std::memcpy(&y, b.data() + at, 8);
    if (x != y && FoldWord(x) != FoldWord(y)) break;
  }
  for (; at < common; ++at) {
    const unsigned char x = FoldByte(a[at]);
    const unsigned char y = FoldByte(b[at]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareNames(std::string_view a, std::string_view b) {
  const int folded = CompareFolded(a, b);
  return folded != 0 ? folded : a.compare(b);
}

struct Link {
  std::uint32_t name;
  std::uint32_t neighbour;
};

}  // namespace

NodeLinks::NodeLinks(const platform::TextList& nodes, const platform::TextList& edges,
                     std::size_t edgeCount) {
  const auto n = static_cast<std::uint32_t>(nodes.Count());
  // Places in name order; of equal names the first place first.
  std::vector<std::uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0U);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return CompareNames(nodes[a], nodes[b]) < 0;
  });
  sameName_.resize(n);
  likeName_.resize(n);
  for (std::size_t i = 0; i < n;) {
    std::size_t like = i;
    std::uint32_t likeFirst = order[i];
    while (like < n && CompareFolded(nodes[order[i]], nodes[order[like]]) == 0) {
      likeFirst = std::min(likeFirst, order[like]);
      ++like;
    }
    for (std::size_t j = i; j < like;) {
      std::size_t same = j;
      while (same < like && nodes[order[same]] == nodes[order[j]]) {
        sameName_[order[same]] = order[j];
        likeName_[order[same]] = likeFirst;
        ++same;
      }
      j = same;
    }
    i = like;
  }
  nameOf_.resize(n);
  std::vector<std::uint32_t> firstOfName;
  for (std::uint32_t node = 0; node < n; ++node) {
    if (sameName_[node] == node) {
      nameOf_[node] = static_cast<std::uint32_t>(firstOfName.size());
      firstOfName.push_back(node);
    } else {
      nameOf_[node] = nameOf_[sameName_[node]];
    }
  }

  // The place whose name is the end's with letter case ignored, and whether it
  // is the end's exactly.
  struct Found {
    std::uint32_t like = NoNode;
    std::uint32_t exactName = NoNode;
  };
  const auto find = [&](std::string_view end) {
    const auto at = std::lower_bound(order.begin(), order.end(), end,
                                     [&](std::uint32_t node, std::string_view name) {
                                       return CompareNames(nodes[node], name) < 0;
                                     });
    Found found;
    if (at != order.end() && CompareFolded(nodes[*at], end) == 0) {
      found.like = likeName_[*at];
      if (nodes[*at] == end) found.exactName = nameOf_[*at];
    } else if (at != order.begin() && CompareFolded(nodes[*(at - 1)], end) == 0) {
      found.like = likeName_[*(at - 1)];
    }
    return found;
  };
  std::vector<Link> links;
  const std::size_t edgesRead = std::min(edgeCount, edges.Count());
  for (std::size_t i = 0; i < edgesRead; ++i) {
    const EdgeEnds ends = SplitEdge(edges[i]);
    const Found left = find(ends.left);
    const Found right = find(ends.right);
    // A loop is one edge of its node, as IncidentEdges lists it once.
    if (left.exactName != NoNode) links.push_back({left.exactName, right.like});
    if (right.exactName != NoNode && right.exactName != left.exactName) {
      links.push_back({right.exactName, left.like});
    }
  }

  first_.assign(firstOfName.size() + 1, 0);
  for (const Link& link : links) ++first_[link.name + 1];
  for (std::size_t i = 1; i < first_.size(); ++i) first_[i] += first_[i - 1];
  ends_.resize(links.size());
  std::vector<std::uint32_t> filled(first_.begin(), first_.end() - 1);
  for (const Link& link : links) ends_[filled[link.name]++] = link.neighbour;
}

}  // namespace graph
