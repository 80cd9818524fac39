// SPDX-License-Identifier: MIT
#include "cliques/WorkGrowth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using cliques::GrowthPoint;
using cliques::GrowthSettings;
using cliques::WorkGrowth;

struct PointSeen {
  int nodes;
  int graphs;
  std::uint64_t greedyTests;
  std::uint64_t exactCalls;
  int greedyFoundLargest;
  std::uint64_t gapNodes;
  bool operator==(const PointSeen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const PointSeen& p) {
    return out << "{" << p.nodes << ", " << p.graphs << ", " << p.greedyTests << ", "
               << p.exactCalls << ", " << p.greedyFoundLargest << ", " << p.gapNodes << "}";
  }
};

std::vector<PointSeen> Seen(const std::vector<GrowthPoint>& points) {
  std::vector<PointSeen> seen;
  for (const GrowthPoint& p : points) {
    seen.push_back(
        {p.nodes, p.graphs, p.greedyTests, p.exactCalls, p.greedyFoundLargest, p.gapNodes});
  }
  return seen;
}

std::vector<GrowthPoint> RunToTheEnd(const GrowthSettings& settings) {
  WorkGrowth growth(settings);
  while (!growth.Finished()) growth.MeasureNextGraph();
  return growth.Points();
}

// A complete graph costs the greedy search n - 1 tests per start node and the
// exact listing one call per node; a graph without edges leaves the greedy
// list empty, one node short of the largest clique.
TEST(WorkGrowth, CountsTheWorkOfCompleteAndEmptyGraphs) {
  EXPECT_EQ(
      Seen(RunToTheEnd({.firstNodes = 5, .lastNodes = 7, .percent = 100, .graphsPerPoint = 2})),
      (std::vector<PointSeen>{{5, 2, 40, 10, 2, 0}, {6, 2, 60, 12, 2, 0}, {7, 2, 84, 14, 2, 0}}));
  // 435 edges: more than the program's one-byte edge count holds.
  EXPECT_EQ(
      Seen(RunToTheEnd({.firstNodes = 30, .lastNodes = 30, .percent = 100, .graphsPerPoint = 1})),
      (std::vector<PointSeen>{{30, 1, 870, 30, 1, 0}}));
  EXPECT_EQ(Seen(RunToTheEnd({.firstNodes = 5, .lastNodes = 6, .percent = 0, .graphsPerPoint = 3})),
            (std::vector<PointSeen>{{5, 3, 0, 3, 0, 3}, {6, 3, 0, 3, 0, 3}}));
}

TEST(WorkGrowth, CountsOnAFixedSeed) {
  const std::vector<GrowthPoint> points = RunToTheEnd(
      {.firstNodes = 5, .lastNodes = 14, .percent = 50, .graphsPerPoint = 4, .seed = 11});
  // At 14 nodes the greedy list of two graphs holds no largest clique, one node short each.
  EXPECT_EQ(Seen(points), (std::vector<PointSeen>{{5, 4, 84, 14, 4, 0},
                                                  {6, 4, 182, 17, 4, 0},
                                                  {7, 4, 267, 22, 4, 0},
                                                  {8, 4, 385, 28, 4, 0},
                                                  {9, 4, 561, 39, 4, 0},
                                                  {10, 4, 746, 45, 4, 0},
                                                  {11, 4, 1001, 53, 4, 0},
                                                  {12, 4, 1340, 69, 4, 0},
                                                  {13, 4, 1909, 86, 4, 0},
                                                  {14, 4, 2006, 86, 2, 2}}));
  EXPECT_DOUBLE_EQ(points.back().FoundLargestPercent(), 50.0);
  EXPECT_DOUBLE_EQ(points.back().MeanGap(), 0.5);
  EXPECT_DOUBLE_EQ(points.back().MeanGreedyTests(), 501.5);
}

TEST(WorkGrowth, StoppedHalfwayKeepsThePointsMeasuredSoFar) {
  WorkGrowth growth(
      {.firstNodes = 5, .lastNodes = 12, .percent = 50, .graphsPerPoint = 4, .seed = 11});
  EXPECT_EQ(growth.GraphsInAll(), 32);
  // Half the graphs and two of the next size: the points of the fixed seed above, so far.
  for (int g = 0; g < 18; ++g) growth.MeasureNextGraph();
  EXPECT_FALSE(growth.Finished());
  EXPECT_EQ(growth.GraphsMeasured(), 18);
  EXPECT_EQ(growth.NextNodes(), 9);
  EXPECT_EQ(Seen(growth.Points()), (std::vector<PointSeen>{{5, 4, 84, 14, 4, 0},
                                                           {6, 4, 182, 17, 4, 0},
                                                           {7, 4, 267, 22, 4, 0},
                                                           {8, 4, 385, 28, 4, 0}}));
}

TEST(WorkGrowth, TheRangeEndsEarlierTheDenserTheGraphs) {
  const std::vector<std::pair<int, int>> cases = {{10, 100}, {50, 100}, {70, 100}, {75, 90},
                                                  {80, 80},  {85, 70},  {90, 60}};
  for (const auto& [percent, nodes] : cases)
    EXPECT_EQ(cliques::LargestMeasuredNodes(percent), nodes) << percent;
}

}  // namespace
