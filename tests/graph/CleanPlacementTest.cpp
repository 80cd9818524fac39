// SPDX-License-Identifier: MIT
#include "graph/CleanPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graph/CircleLayout.h"
#include "graph/Generators.h"
#include "support/HiddenEdges.h"

namespace {

using graph::GeneratorKind;
using testsupport::Edges;

TEST(CleanPlacement, EdgeLinesAgainstDiscsAndEachOther) {
  // Positions count along rows of five: 0 to 4, then 5 to 9, then 10 to 14. Here the edge runs
  // along a row, next down a column, and from 4 to 10 on a slant whose middle is 7.
  EXPECT_TRUE(graph::EdgeCrossesDisc(0, 2, 1));
  EXPECT_TRUE(graph::EdgeCrossesDisc(2, 12, 7));
  EXPECT_TRUE(graph::EdgeCrossesDisc(4, 10, 7));
  EXPECT_FALSE(graph::EdgeCrossesDisc(0, 6, 1));
  // From 0 to 7 the line passes between 1 and 6 and touches neither disc.
  EXPECT_FALSE(graph::EdgeCrossesDisc(0, 7, 1));
  // Position 2 is on the same straight line but beyond the edge's end, so the stretch counts and
  // not the whole line.
  EXPECT_FALSE(graph::EdgeCrossesDisc(0, 1, 2));
  EXPECT_TRUE(graph::EdgesOverlap({0, 1}, {0, 2}));
  // Both cover the stretch from 1 to 2. The second edge is given backwards, as the direction must
  // not matter.
  EXPECT_TRUE(graph::EdgesOverlap({0, 2}, {3, 1}));
  EXPECT_FALSE(graph::EdgesOverlap({0, 1}, {1, 2}));
  // These two cross in a single point, and meeting at a shared node, as just above, is no overlap
  // either. Only a common stretch counts.
  EXPECT_FALSE(graph::EdgesOverlap({0, 6}, {1, 5}));
  EXPECT_FALSE(graph::EdgesOverlap({0, 1}, {5, 6}));
}

struct Made {
  GeneratorKind kind;
  graph::GeneratorParameters parameters;
};

// The list does not ask whether a generator accepts a size. The test that uses it leaves out what
// GeneratorProblem refuses.
std::vector<Made> EveryGeneratorAndSize() {
  std::vector<Made> made;
  for (int n = 1; n <= 15; ++n) {
    for (GeneratorKind kind :
         {GeneratorKind::Complete, GeneratorKind::Cycle, GeneratorKind::Path, GeneratorKind::Star})
      made.push_back({kind, {.nodes = n}});
    for (std::uint32_t seed = 0; seed < 3; ++seed) {
      for (int percent : {20, 50, 80}) {
        made.push_back({GeneratorKind::Random, {.nodes = n, .percent = percent, .seed = seed}});
        // Half the nodes, rounded up, so that the clique is never empty: 1 node gives 1, 15 give
        // 8.
        made.push_back({GeneratorKind::PlantedClique,
                        {.nodes = n, .percent = percent, .cliqueSize = (n + 1) / 2, .seed = seed}});
      }
    }
  }
  for (int parts = 1; parts <= 15; ++parts) {
    // Only products up to 15: four parts come in sizes 1 to 3, and from eight parts on only size 1
    // is left.
    for (int size = 1; parts * size <= 15; ++size)
      made.push_back({GeneratorKind::Multipartite, {.parts = parts, .partSize = size}});
  }
  return made;
}

Edges EdgesOf(const graph::EditSteps& steps) {
  Edges edges;
  for (const graph::EditStep& step : steps) {
    if (const auto* join = std::get_if<graph::JoinNodes>(&step))
      edges.emplace_back(join->first, join->second);
  }
  return edges;
}

// Keeps the order of placing, so the entry at index i is the position of node i. The joins name
// nodes by these same numbers.
std::vector<int> PositionsOf(const graph::EditSteps& steps) {
  std::vector<int> positions;
  for (const graph::EditStep& step : steps) {
    if (const auto* place = std::get_if<graph::PlaceNode>(&step))
      positions.push_back(place->position);
  }
  return positions;
}

// Every graph a generator makes is drawn without a hidden edge where it says so.
TEST(CleanPlacement, EveryGeneratorDrawsCleanWhereItSaysSo) {
  for (const Made& made : EveryGeneratorAndSize()) {
    if (graph::GeneratorProblem(made.kind, made.parameters)) continue;
    const std::string what = graph::GeneratorName(made.kind) +
                             " n = " + std::to_string(made.parameters.nodes) + " seed " +
                             std::to_string(made.parameters.seed);
    const graph::EditSteps steps = graph::Generate(made.kind, made.parameters);
    const std::vector<int> positions = PositionsOf(steps);
    const Edges edges = EdgesOf(steps);
    // A set drops repeated values, so equal sizes mean that no two nodes share a position.
    EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), positions.size()) << what;
    const bool clean = graph::GeneratedPlacement(made.kind, made.parameters).clean;
    if (clean) {
      // Compared with an empty list and not by its size, so a failure prints which edges are
      // hidden.
      EXPECT_EQ(testsupport::HiddenEdges(positions, edges), std::vector<std::string>{}) << what;
    } else {
      // Drawn on a circle instead: every edge against every disc it does not end at.
      const auto n = positions.size();
      for (const auto& [a, b] : edges) {
        // On the circle the spot follows from the node's number and the count, so the grid
        // positions play no part here.
        const graph::CircleSpot p = graph::OnCircle(a, n);
        const graph::CircleSpot q = graph::OnCircle(b, n);
        for (std::size_t node = 0; node < n; ++node) {
          // An edge naturally reaches the discs at its own ends.
          if (static_cast<int>(node) == a || static_cast<int>(node) == b) continue;
          const graph::CircleSpot c = graph::OnCircle(static_cast<double>(node), n);
          // The line has to stay more than one unit clear of the disc's rim, so that it does not
          // seem to touch it.
          EXPECT_GT(testsupport::Distance({{p.x, p.y}, {q.x, q.y}}, {c.x, c.y}),
                    graph::CircleDiscRadius + 1)
              << what << ": " << a << "-" << b << " by " << node;
        }
      }
    }
    // The grid positions matter only for a clean placement, so the pairs are skipped where the
    // graph is drawn on a circle.
    for (std::size_t i = 0; clean && i < edges.size(); ++i) {
      for (std::size_t j = i + 1; j < edges.size(); ++j) {
        // Edges name nodes, while EdgesOverlap expects places on the grid, so each end is looked
        // up first.
        const auto at = [&](int node) { return positions[static_cast<std::size_t>(node)]; };
        EXPECT_FALSE(graph::EdgesOverlap({at(edges[i].first), at(edges[i].second)},
                                         {at(edges[j].first), at(edges[j].second)}))
            << what;
      }
    }
  }
}

// What a student sees of the small graphs: each drawn apart, where the grid
// has room; seven nodes all joined to each other it has not.
TEST(CleanPlacement, SmallGraphsAreDrawnCleanWhereTheGridAllowsIt) {
  struct Expected {
    GeneratorKind kind;
    int nodes;
    bool clean;
  };
  for (const Expected& e : std::vector<Expected>{{GeneratorKind::Complete, 5, true},
                                                 {GeneratorKind::Star, 5, true},
                                                 {GeneratorKind::Cycle, 5, true},
                                                 {GeneratorKind::Path, 5, true},
                                                 {GeneratorKind::Path, 15, true},
                                                 {GeneratorKind::Cycle, 15, true},
                                                 {GeneratorKind::Complete, 7, false},
                                                 {GeneratorKind::Star, 15, false}}) {
    EXPECT_EQ(graph::GeneratedPlacement(e.kind, {.nodes = e.nodes}).clean, e.clean)
        << graph::GeneratorName(e.kind) << " " << e.nodes;
  }
  // Not in one row: K5, the star and the cycle of five no longer look alike.
  std::set<std::vector<int>> drawings;
  for (GeneratorKind kind : {GeneratorKind::Complete, GeneratorKind::Star, GeneratorKind::Cycle})
    drawings.insert(graph::GeneratedPlacement(kind, {.nodes = 5}).positions);
  // The set would shrink to two or one if any of the three kinds came out with the same positions
  // in the same order.
  EXPECT_EQ(drawings.size(), 3U);
}

}  // namespace
