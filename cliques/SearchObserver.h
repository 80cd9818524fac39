// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/TextList.h"

namespace cliques {

// Why the work on one start node is over.
enum class RoundEnd : std::uint8_t {
  AtTwoMembers,      // a pass ended with K of two members or fewer
  NoCandidatesLeft,  // B ran empty
};

// Watches the greedy search as it runs. Nodes are indices into NodeList as it
// stands once the nodes without edges are deleted. Every call does nothing
// unless overridden, so a watcher such as the replay's recording overrides only
// what it keeps. "Berechnen!" runs without any watcher: the search is compiled
// a second time for it with an empty one, so it pays no virtual call per step.
class SearchObserver {
 public:
  // The search works out what only a watcher needs (which member a rejected
  // candidate misses) just for watchers of this kind.
  static constexpr bool Watching = true;

  virtual ~SearchObserver() = default;
  // Before SearchStarted, once for each node deleted for having no edge, in NodeList order.
  virtual void NodeWithoutEdgesDeleted(const std::string& /*name*/) {}
  // Once per run, with NodeList after the nodes without edges are deleted.
  virtual void SearchStarted(const platform::TextList& /*nodes*/) {}
  // A round grows cliques from one start node.
  virtual void RoundStarted(std::uint32_t /*start*/) {}
  // candidates[next] was tested against every member of clique (the state
  // before the test's outcome is applied).
  virtual void CandidateTested(std::span<const std::uint32_t> /*clique*/,
                               std::span<const std::uint32_t> /*candidates*/, std::size_t /*next*/,
                               bool /*adjacentToAll*/) {}
  // Right after a test that failed: member, the first of K the candidate is not joined to.
  virtual void NotJoined(std::uint32_t /*candidate*/, std::uint32_t /*member*/) {}
  // A pass is over; clique is K as it is recorded.
  virtual void PassEnded(std::span<const std::uint32_t> /*clique*/) {}
  // The text just appended to CliqueList.
  virtual void CliqueRecorded(const std::string& /*text*/) {}
  // After a record: K's last member leaves K and does not return to B.
  virtual void MemberDropped(std::uint32_t /*member*/) {}
  // The round begun by the last RoundStarted is over.
  virtual void RoundEnded(RoundEnd /*why*/) {}
};

}  // namespace cliques
