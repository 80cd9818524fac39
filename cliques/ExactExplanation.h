// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "EverySubset.h"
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

// The work of the three ways to the answer on one graph, in one unit.
struct WorkOfThreeWays {
  std::uint64_t exactTests = 0;
  std::uint64_t exactCalls = 0;
  std::uint64_t greedyTests = 0;
  EverySubsetResult subsets;
  std::uint64_t subsetBudget = 0;  // where checking every subset gave up
  std::size_t nodes = 0;
};

// A line each: the exact listing's tests and calls, the greedy search's tests,
// and the tests of checking every subset beside the number of subsets.
std::vector<std::string> WorkComparison(const WorkOfThreeWays& work);

}  // namespace cliques
