// SPDX-License-Identifier: MIT
#include "heuristic/StepTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "heuristic/WalkNeighbours.h"
#include "support/Stores.h"

namespace {

// Node "0" joined to "1" .. "k" in that order: its neighbour i is node i + 1.
graph::AnalysisStore Star(std::uint32_t k) {
  platform::TextList nodes{"0"};
  platform::TextList edges;
  for (std::uint32_t i = 1; i <= k; ++i) {
    nodes.Add(std::to_string(i));
    edges.Add("0-" + std::to_string(i));
  }
  graph::AnalysisStore store = testsupport::StoreOf(nodes, edges);
  store.RefreshCounts();
  return store;
}

std::uint32_t StepFromCentre(const heuristic::StepTable& steps, std::uint32_t draw,
                             std::uint32_t k) {
  std::uint32_t node = 0;
  std::vector<std::uint32_t> arrivals(k + 1, 0);
  const std::array<std::uint32_t, 1> draws{draw};
  EXPECT_EQ(steps.Walk(node, draws, arrivals), 1u);
  return node;
}

TEST(StepTable, PicksTheNeighbourAtTheDrawsShareOfTheRange) {
  struct Case {
    std::uint32_t k;
    std::uint32_t draw;
    std::uint32_t node;
  };
  // Neighbour floor(draw * k / 2^32), on both sides of where it changes.
  const std::vector<Case> cases{
      {1, 0xffffffffu, 1},     {3, 0x55555555u, 1},     {3, 0x55555556u, 2},
      {3, 0xaaaaaaaau, 2},     {3, 0xaaaaaaabu, 3},     {3, 0xffffffffu, 3},
      {14, 0x12492492u, 1},    {14, 0x12492493u, 2},    {14, 0xedb6db6du, 13},
      {14, 0xedb6db6eu, 14},   {255, 0x01010101u, 1},   {255, 0x01010102u, 2},
      {255, 0xfefefefeu, 254}, {255, 0xfefefeffu, 255}, {255, 0xffffffffu, 255},
  };
  for (const Case& c : cases) {
    const graph::AnalysisStore store = Star(c.k);
    const heuristic::WalkNeighbours neighbours(store);
    const heuristic::StepTable steps(neighbours);
    EXPECT_EQ(StepFromCentre(steps, c.draw, c.k), c.node) << c.k << " neighbours, " << c.draw;
  }
}

TEST(StepTable, EveryBorderBetweenTwoNeighboursFallsWhereTheRangeIsShared) {
  // The draws just below and at each border j * 2^32 / k, rounded up, of every
  // degree from 1 to 255: a bin of top bits that a border crosses must not be
  // taken for one neighbour.
  for (std::uint32_t k = 1; k <= 255; ++k) {
    const graph::AnalysisStore store = Star(k);
    const heuristic::WalkNeighbours neighbours(store);
    const heuristic::StepTable steps(neighbours);
    for (std::uint32_t j = 1; j < k; ++j) {
      const auto border = static_cast<std::uint32_t>(((std::uint64_t{j} << 32) + k - 1) / k);
      ASSERT_EQ(StepFromCentre(steps, border - 1, k), j) << k << " neighbours, border " << j;
      ASSERT_EQ(StepFromCentre(steps, border, k), j + 1) << k << " neighbours, border " << j;
    }
  }
}

}  // namespace
