// SPDX-License-Identifier: MIT
#include "Generators.h"

#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "GraphStore.h"
#include "platform/Random.h"

namespace graph {

namespace {

// Turns a kind of graph and its parameters into an edge list, then into a placement or the steps
// that build the graph by hand. GeneratorProblem guards both of these, since the code behind it
// relies on its limits. EdgesOf seeds its own random source on every call, so the same parameters
// give the same edges in GeneratedPlacement and Generate. RandomGraph instead draws from the
// caller's source and fills a store directly.
int NodeCountOf(GeneratorKind kind, const GeneratorParameters& p) {
  return kind == GeneratorKind::Multipartite ? p.parts * p.partSize : p.nodes;
}

using Edges = std::vector<std::pair<int, int>>;

// An edge between every pair of distinct nodes that the rule accepts, pairs in
// lexicographic order.
template <class Joined>
void JoinPairs(Edges& edges, int nodes, Joined joined) {
  for (int a = 0; a < nodes; ++a) {
    for (int b = a + 1; b < nodes; ++b) {
      // The rule is asked once per pair in this fixed order; a random rule draws as it is asked,
      // so another order would give another graph for the same seed.
      if (joined(a, b)) edges.emplace_back(a, b);
    }
  }
}

// Every edge with the chance of percent in a hundred, drawn pair by pair.
auto RandomEdges(platform::Random& random, int percent) {
  // The source is held by reference and must outlive the rule. A negative percent would turn into
  // a huge number in the cast and accept every pair.
  return [&random, percent](int, int) {
    return random.Below(100) < static_cast<std::uint32_t>(percent);
  };
}

// The clique's members: the first draws of a shuffle of all nodes.
std::array<bool, PositionCount> PlantedMembers(platform::Random& random, int nodes, int size) {
  std::array<int, PositionCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::array<bool, PositionCount> member{};
  for (int i = 0; i < size; ++i) {
    // Picks among the places not yet settled, so no node is chosen twice. With 5 nodes and size 2,
    // draws of 3 and 2 pick places 3 and 3: the first swap brings node 3 forward and leaves 0
    // there, so the members are 3 and 0.
    const int pick = i + static_cast<int>(random.Below(static_cast<std::uint32_t>(nodes - i)));
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(pick)]);
    member[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;
  }
  return member;
}

Edges EdgesOf(GeneratorKind kind, const GeneratorParameters& p, int nodes) {
  Edges edges;
  platform::Random random(p.seed);
  switch (kind) {
    case GeneratorKind::Complete:
      JoinPairs(edges, nodes, [](int, int) { return true; });
      break;
    case GeneratorKind::Cycle:
      // The second condition closes the ring: 5 nodes give 0-1, 0-4, 1-2, 2-3 and 3-4.
      JoinPairs(edges, nodes,
                [nodes](int a, int b) { return b == a + 1 || (a == 0 && b == nodes - 1); });
      break;
    case GeneratorKind::Path:
      JoinPairs(edges, nodes, [](int a, int b) { return b == a + 1; });
      break;
    case GeneratorKind::Star:
      // The smaller number comes first in a pair, so testing it alone finds every pair with node
      // 0.
      JoinPairs(edges, nodes, [](int a, int) { return a == 0; });
      break;
    case GeneratorKind::Random:
      JoinPairs(edges, nodes, RandomEdges(random, p.percent));
      break;
    // With 2 parts of 3, nodes 0, 2 and 4 are each joined to 1, 3 and 5, giving 9 edges.
    case GeneratorKind::Multipartite:
      // Node i belongs to part i mod k.
      JoinPairs(edges, nodes, [&p](int a, int b) { return a % p.parts != b % p.parts; });
      break;
    case GeneratorKind::PlantedClique: {
      // The members are drawn before the edges from the same source; swapping the two would change
      // the graph a seed stands for.
      const std::array<bool, PositionCount> member = PlantedMembers(random, nodes, p.cliqueSize);
      auto chance = RandomEdges(random, p.percent);
      JoinPairs(edges, nodes, [&member, &chance](int a, int b) {
        // A pair inside the clique is joined without a draw, so only the other pairs use up random
        // numbers.
        return (member[static_cast<std::size_t>(a)] && member[static_cast<std::size_t>(b)]) ||
               chance(a, b);
      });
      break;
    }
  }
  return edges;
}

}  // namespace

std::string GeneratorName(GeneratorKind kind) {
  switch (kind) {
    case GeneratorKind::Complete:
      return "Vollständiger Graph";
    case GeneratorKind::Cycle:
      return "Kreis";
    case GeneratorKind::Path:
      return "Weg";
    case GeneratorKind::Star:
      return "Stern";
    case GeneratorKind::Random:
      return "Zufallsgraph G(n, p)";
    case GeneratorKind::Multipartite:
      return "Vollständig k-partit";
    case GeneratorKind::PlantedClique:
      return "Versteckte Clique";
  }
  return {};
}

std::optional<std::string> GeneratorProblem(GeneratorKind kind, const GeneratorParameters& p) {
  const int nodes = NodeCountOf(kind, p);
  // Comes before the node limit because two negative factors, such as -3 and -5, would pass it
  // with a product of 15.
  if (kind == GeneratorKind::Multipartite && (p.parts < 1 || p.partSize < 1)) {
    return "Mindestens ein Teil mit einem Knoten!";
  }
  // The upper limit also keeps the member arrays of the planted clique within bounds.
  if (nodes < 1 || nodes > PositionCount) return "Nur 1 bis 15 Knoten passen auf das Raster!";
  if (kind == GeneratorKind::Cycle && nodes < 3) return "Ein Kreis braucht mindestens 3 Knoten!";
  // Percent and seed are checked just for the kinds that draw; for the others their values do not
  // matter.
  const bool random = kind == GeneratorKind::Random || kind == GeneratorKind::PlantedClique;
  if (random && (p.percent < 0 || p.percent > 100)) return "p liegt zwischen 0 und 1!";
  if (random && p.seed > MaxSeed) return "Der Startwert reicht von 0 bis 999999!";
  if (kind == GeneratorKind::PlantedClique && (p.cliqueSize < 1 || p.cliqueSize > nodes)) {
    return "Die Clique hat höchstens so viele Knoten wie der Graph!";
  }
  return std::nullopt;
}

AnalysisStore RandomGraph(int nodes, int percent, platform::Random& random) {
  AnalysisStore store;
  for (int i = 0; i < nodes; ++i) store.NodeList.Add(std::to_string(i));
  Edges edges;
  JoinPairs(edges, nodes, RandomEdges(random, percent));
  // The smaller number stands first in each text, as in 0-2.
  for (const auto& [a, b] : edges) store.EdgeList.Add(std::to_string(a) + "-" + std::to_string(b));
  return store;
}

Placement GeneratedPlacement(GeneratorKind kind, const GeneratorParameters& p) {
  // Refused parameters give no positions and a placement that is not clean.
  if (GeneratorProblem(kind, p)) return {};
  const int nodes = NodeCountOf(kind, p);
  return ReadablePlacement(nodes, EdgesOf(kind, p, nodes));
}

EditSteps Generate(GeneratorKind kind, const GeneratorParameters& p) {
  if (GeneratorProblem(kind, p)) return {};
  const int nodes = NodeCountOf(kind, p);
  const Edges edges = EdgesOf(kind, p, nodes);
  const Placement placement = ReadablePlacement(nodes, edges);
  EditSteps steps;
  // Nodes go first, as an edge needs both its ends on the grid.
  for (int number = 0; number < nodes; ++number) {
    steps.push_back(PlaceNode{.position = placement.positions[static_cast<std::size_t>(number)],
                              .number = number});
  }
  // Erasing after the edges could paint over a line that runs across a free position.
  steps.push_back(EraseLabels{});
  for (const auto& [a, b] : edges) steps.push_back(JoinNodes{.first = a, .second = b});
  return steps;
}

}  // namespace graph
