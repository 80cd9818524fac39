// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "IdGraph.h"
#include "graph/FoundCliqueList.h"
#include "platform/TextList.h"

namespace cliques {

// The exact listing works on graphs of up to this many nodes; an import lets
// in at most 255 node names.
inline constexpr std::size_t ExactNodeLimit = 256;

// Every maximal clique of a graph, largest first; cliques of one size ordered by
// their members' places in NodeList. A node without edges is a clique of its own.
class MaximalCliqueList {
 public:
  // Empty for a graph of no nodes or of more than ExactNodeLimit nodes.
  explicit MaximalCliqueList(IdGraph graph);
  // Keeps the graph, names and all, shared with whoever else holds it.
  explicit MaximalCliqueList(std::shared_ptr<const IdGraph> graph);

  std::size_t Count() const;
  std::size_t LargestSize() const;
  // How often the listing's recursive step ran: the work the exact answer cost.
  std::uint64_t SearchCalls() const;
  // The same work in the unit of every search: how often a set's intersection
  // with a node's neighbours tested one member, a bit-set step counting as
  // many tests as it has members.
  std::uint64_t AdjacencyTests() const;
  // The members of clique i in NodeList order.
  platform::TextList Members(std::size_t i) const;
  // The same as places in Names(), ascending.
  std::vector<std::uint32_t> MemberIds(std::size_t i) const;
  const std::vector<std::string>& Names() const { return graph_->names; }
  // The list's text form, "(" members joined by "-" ")".
  std::string Text(std::size_t i) const;

 private:
  std::shared_ptr<const IdGraph> graph_;
  std::size_t words_;
  std::uint64_t calls_ = 0;
  std::uint64_t adjacencyTests_ = 0;
  // Each clique as words_ words of member bits, each word's bits reversed.
  std::vector<std::uint64_t> sets_;
};

// For each clique, whether no entry of the found list has the same members,
// compared as sets of names: the names each entry was made of, or for texts
// alone the names between their "-".
std::vector<bool> MissingFromList(const MaximalCliqueList& cliques,
                                  const graph::FoundCliqueList& found);
std::vector<bool> MissingFromList(const MaximalCliqueList& cliques,
                                  const platform::TextList& found);

}  // namespace cliques
