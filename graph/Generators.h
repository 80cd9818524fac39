// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "CleanPlacement.h"
#include "EditSteps.h"
#include "GraphStore.h"
#include "platform/Random.h"

namespace graph {

enum class GeneratorKind { Complete, Cycle, Path, Star, Random, Multipartite, PlantedClique };

// What a generator is asked for; each kind reads only its own fields.
struct GeneratorParameters {
  int nodes = 5;
  // Parts of a complete multipartite graph, and the nodes of each.
  int parts = 5;
  int partSize = 3;
  // The chance of each edge of a random graph, in hundredths.
  int percent = 50;
  int cliqueSize = 4;
  std::uint32_t seed = 0;
  friend bool operator==(const GeneratorParameters&, const GeneratorParameters&) = default;
};

inline constexpr std::uint32_t MaxSeed = 999999;

// The menu's name of the generator.
std::string GeneratorName(GeneratorKind kind);
// Why the parameters make no graph of that kind, as the window says it; nothing when they do.
std::optional<std::string> GeneratorProblem(GeneratorKind kind, const GeneratorParameters& p);

// Where the graph's nodes go on the grid, and whether that drawing hides nothing.
Placement GeneratedPlacement(GeneratorKind kind, const GeneratorParameters& p);

// The clicks that build the graph on an empty grid: its nodes in order of
// their numbers, each where GeneratedPlacement puts it, the labels of the free
// positions erased, then its edges. Parameters with a problem give no steps.
EditSteps Generate(GeneratorKind kind, const GeneratorParameters& p);

// G(n, p) beyond the grid, by the rule of GeneratorKind::Random: nodes "0" to
// n - 1, and each edge "i-j" (i < j, in ascending order) drawn with a chance of
// percent in 100, one draw per pair.
AnalysisStore RandomGraph(int nodes, int percent, platform::Random& random);

}  // namespace graph
