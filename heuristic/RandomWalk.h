// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "graph/GraphStore.h"
#include "platform/Progress.h"
#include "platform/Random.h"
#include "platform/TextList.h"

namespace heuristic {

// The integer value of a decimal counter text.
std::uint64_t CounterValue(std::string_view counter);

// Replaces the counter at index by its decimal value plus one.
void IncrementCounter(platform::TextList& counters, std::size_t index);

// Walks iterations steps along the edges from a random node that has one and
// returns the visit counts, one decimal counter per entry of NodeList. Every
// step counts each neighbour of the node left and once more the one moved to.
// Edge ends that name no node are ignored. Without any node that has an edge
// nothing is walked, the progress is left alone and the result is empty.
std::optional<platform::TextList> RunRandomWalk(graph::AnalysisStore& store,
                                                std::int32_t iterations,
                                                platform::Progress& progress,
                                                platform::Random& random);
// As above, and tells the node the walk started from.
std::optional<platform::TextList> RunRandomWalk(graph::AnalysisStore& store,
                                                std::int32_t iterations,
                                                platform::Progress& progress,
                                                platform::Random& random, std::uint32_t& start);

}  // namespace heuristic
