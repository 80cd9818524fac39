// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/TextList.h"

namespace graph {

// The one integer reading of the graph: the text operations on node names and
// edge texts, resolved to NodeList indices once. The search, the walk and the
// exact listing each take their view of the graph from it, so that they answer
// about the same graph; a search or walk then compares integers where the
// operations would compare or look up names, with the same outcome on every input.
class NodeLinks {
 public:
  static constexpr std::uint32_t NoNode = UINT32_MAX;

  // Reads the first edgeCount entries of edges, as IncidentEdges does. The
  // program passes its one-byte count; a measurement on larger graphs passes
  // every edge.
  NodeLinks(const platform::TextList& nodes, const platform::TextList& edges,
            std::size_t edgeCount);

  std::uint32_t NodeCount() const { return static_cast<std::uint32_t>(sameName_.size()); }
  // The first node whose name is exactly this node's.
  std::uint32_t SameName(std::uint32_t node) const { return sameName_[node]; }
  // The first node whose name equals this node's with letter case ignored:
  // what TextList::IndexOf finds for it.
  std::uint32_t LikeName(std::uint32_t node) const { return likeName_[node]; }
  // The distinct exact names, numbered in the order of their first places.
  std::uint32_t NameCount() const { return static_cast<std::uint32_t>(first_.size() - 1); }
  std::uint32_t NameOf(std::uint32_t node) const { return nameOf_[node]; }
  // NeighbourNames(IncidentEdges(...)) of this node, in the same order, each
  // name as what TextList::IndexOf finds for it in the node list, or NoNode.
  std::span<const std::uint32_t> Neighbours(std::uint32_t node) const {
    const std::uint32_t name = nameOf_[node];
    return std::span<const std::uint32_t>(ends_).subspan(first_[name],
                                                         first_[name + 1] - first_[name]);
  }

 private:
  std::vector<std::uint32_t> sameName_;
  std::vector<std::uint32_t> likeName_;
  // Nodes of the same exact name share one list of neighbours.
  std::vector<std::uint32_t> nameOf_;
  std::vector<std::uint32_t> first_;  // name i's neighbours: ends_[first_[i] .. first_[i + 1])
  std::vector<std::uint32_t> ends_;
};

}  // namespace graph
