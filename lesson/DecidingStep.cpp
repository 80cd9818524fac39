// SPDX-License-Identifier: MIT
#include "DecidingStep.h"

#include <algorithm>
#include <vector>

namespace lesson {

namespace {

// Explains in one sentence where the greedy search loses a known largest clique. FindDecidingStep
// walks the recorded steps in order, stops at the first one where a member of that clique, still
// alone, takes in an outsider, and uses Joined to name the members lost with it.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "-") + name;
  return text;
}

}  // namespace

std::optional<DecidingStep> FindDecidingStep(const cliques::SearchRecording& recording,
                                             const platform::TextList& largest) {
  const platform::TextList& nodes = recording.Nodes();
  const auto member = [&](std::uint32_t node) {
    return std::find(largest.begin(), largest.end(), nodes[node]) != largest.end();
  };
  // A recorded clique of the same size means that nothing was lost, even if it has other members.
  if (recording.LargestRecorded() >= largest.Count()) return std::nullopt;
  const auto& steps = recording.Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const cliques::SearchStep& step = steps[i];
    // The first node a member's round takes in decides what it can still grow.
    if (!member(step.start) || !step.adjacentToAll || recording.Clique(step).size() != 1) continue;
    const std::uint32_t taken = recording.Candidates(step)[step.next];
    // Taking in another member keeps the largest clique within reach, so such a step decides
    // nothing.
    if (member(taken)) continue;
    std::vector<std::string> lost;
    for (const std::string& name : largest) {
      if (name != nodes[step.start]) lost.push_back(name);
    }
    return DecidingStep{i, "Start bei " + nodes[step.start] + " nimmt zuerst " + nodes[taken] +
                               " und verliert so " + Joined(lost) + "."};
  }
  return std::nullopt;
}

}  // namespace lesson
