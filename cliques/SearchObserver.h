// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/TextList.h"

namespace cliques {

// Watches the greedy search as it runs. Nodes are indices into NodeList as it
// stands once the nodes without edges are deleted. Every call does nothing
// unless overridden, so a watcher such as the replay's recording overrides only
// what it keeps. "Berechnen!" runs without any watcher: the search is compiled
// a second time for it with an empty one, so it pays no virtual call per step.
class SearchObserver {
 public:
  virtual ~SearchObserver() = default;
  // Once per run, with NodeList after the nodes without edges are deleted.
  virtual void SearchStarted(const platform::TextList& /*nodes*/) {}
  // A round grows cliques from one start node.
  virtual void RoundStarted(std::uint32_t /*start*/) {}
  // candidates[next] was tested against every member of clique (the state
  // before the test's outcome is applied).
  virtual void CandidateTested(std::span<const std::uint32_t> /*clique*/,
                               std::span<const std::uint32_t> /*candidates*/, std::size_t /*next*/,
                               bool /*adjacentToAll*/) {}
  // The text just appended to CliqueList.
  virtual void CliqueRecorded(const std::string& /*text*/) {}
};

}  // namespace cliques
