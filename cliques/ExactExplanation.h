// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "ExactRecording.h"
#include "SearchExplanation.h"

namespace cliques {

// A set of the recording's nodes, "{" names joined by ", " "}".
std::string SetText(const ExactRecording& recording, std::span<const std::uint32_t> nodes,
                    const NameText& nameText);

// What move i of the exact listing does, and why.
std::string ExplainExactStep(const ExactRecording& recording, std::size_t i,
                             const NameText& nameText);

// 2 to the power n, written out in decimal.
std::string PowerOfTwo(std::size_t n);

// The work of the three ways to the answer on one graph: the calls of the
// exact listing, the adjacency tests of the greedy search, and the subsets of
// nodes that trying every one would test.
std::vector<std::string> WorkComparison(std::size_t exactCalls, std::size_t greedyTests,
                                        std::size_t nodes);

}  // namespace cliques
