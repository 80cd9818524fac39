// SPDX-License-Identifier: MIT
#include "NodeLinks.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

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

std::uint64_t WordAt(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
  return word;
}

struct FoldedHash {
  std::size_t operator()(std::string_view text) const {
    std::uint64_t hash = text.size() * 0x9E3779B97F4A7C15;
    for (std::size_t at = 0; at < text.size(); at += 8) {
      hash = (hash ^ FoldWord(WordAt(text, at))) * 0xFF51AFD7ED558CCD;
      hash ^= hash >> 32;
    }
    return static_cast<std::size_t>(hash);
  }
};

struct FoldedEqual {
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); at += 8) {
      if (FoldWord(WordAt(a, at)) != FoldWord(WordAt(b, at))) return false;
    }
    return true;
  }
};

struct Link {
  std::uint32_t name;
  std::uint32_t neighbour;
};

}  // namespace

NodeLinks::NodeLinks(const platform::TextList& nodes, const platform::TextList& edges,
                     std::uint8_t edgeCount) {
  const std::size_t n = nodes.Count();
  sameName_.reserve(n);
  likeName_.reserve(n);
  nameOf_.reserve(n);
  std::unordered_map<std::string_view, std::uint32_t> exactNames;
  std::unordered_map<std::string_view, std::uint32_t, FoldedHash, FoldedEqual> likeNames;
  std::vector<std::uint32_t> firstOfName;
  for (std::uint32_t node = 0; node < n; ++node) {
    const std::string_view name = nodes[node];
    const auto [exact, newName] =
        exactNames.try_emplace(name, static_cast<std::uint32_t>(firstOfName.size()));
    if (newName) firstOfName.push_back(node);
    nameOf_.push_back(exact->second);
    sameName_.push_back(firstOfName[exact->second]);
    likeName_.push_back(likeNames.try_emplace(name, node).first->second);
  }

  const auto nameOfEnd = [&](std::string_view end) {
    const auto found = exactNames.find(end);
    return found == exactNames.end() ? NoNode : found->second;
  };
  const auto likeNodeOfEnd = [&](std::string_view end, std::uint32_t exactName) {
    if (exactName != NoNode) return likeName_[firstOfName[exactName]];
    const auto found = likeNames.find(end);
    return found == likeNames.end() ? NoNode : found->second;
  };
  std::vector<Link> links;
  const std::size_t edgesRead = std::min<std::size_t>(edgeCount, edges.Count());
  for (std::size_t i = 0; i < edgesRead; ++i) {
    const EdgeEnds ends = SplitEdge(edges[i]);
    const std::uint32_t left = nameOfEnd(ends.left);
    const std::uint32_t right = nameOfEnd(ends.right);
    // A loop is one edge of its node, as IncidentEdges lists it once.
    if (left != NoNode) links.push_back({left, likeNodeOfEnd(ends.right, right)});
    if (right != NoNode && right != left) links.push_back({right, likeNodeOfEnd(ends.left, left)});
  }

  first_.assign(firstOfName.size() + 1, 0);
  for (const Link& link : links) ++first_[link.name + 1];
  for (std::size_t i = 1; i < first_.size(); ++i) first_[i] += first_[i - 1];
  ends_.resize(links.size());
  std::vector<std::uint32_t> filled(first_.begin(), first_.end() - 1);
  for (const Link& link : links) ends_[filled[link.name]++] = link.neighbour;
}

}  // namespace graph
