// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "IdGraph.h"

namespace cliques {

// Watches the exact listing of MaximalCliqueList as it runs: R is the clique
// being grown, P its candidates, X the nodes whose cliques are listed already.
// Nodes are ids of the IdGraph.
class ExactObserver {
 public:
  static constexpr bool Watching = true;

  virtual ~ExactObserver() = default;
  // A call of the search on R, P and X; P is never empty.
  virtual void Called(std::span<const std::uint32_t> /*clique*/,
                      std::span<const std::uint32_t> /*candidates*/,
                      std::span<const std::uint32_t> /*excluded*/) {}
  // The call's pivot; skipped are the candidates joined to it, which get no branch of their own.
  virtual void PivotChosen(std::uint32_t /*pivot*/, std::span<const std::uint32_t> /*skipped*/) {}
  // node joins R; the branch keeps the candidates and excluded nodes joined to node.
  virtual void Branched(std::uint32_t /*node*/, std::span<const std::uint32_t> /*clique*/,
                        std::span<const std::uint32_t> /*candidates*/,
                        std::span<const std::uint32_t> /*excluded*/) {}
  // The branch's R can grow no further and nothing excluded extends it.
  virtual void CliqueReported(std::span<const std::uint32_t> /*clique*/) {}
  // The branch's R can grow no further, but these excluded nodes extend it.
  virtual void Blocked(std::span<const std::uint32_t> /*clique*/,
                       std::span<const std::uint32_t> /*excluded*/) {}
  // The branch is done: node moves from P to X.
  virtual void Excluded(std::uint32_t /*node*/) {}
  // The call last begun and not yet ended is over.
  virtual void Returned() {}
};

// Runs the listing MaximalCliqueList runs on graph, reporting every move.
void WatchExactSearch(const IdGraph& graph, ExactObserver& observer);

}  // namespace cliques
