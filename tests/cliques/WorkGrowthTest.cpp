// SPDX-License-Identifier: MIT
#include "cliques/WorkGrowth.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cliques/AdjacencyTests.h"
#include "cliques/EverySubset.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "graph/Generators.h"

namespace {

using cliques::GrowthPoint;
using cliques::GrowthSettings;
using cliques::WorkGrowth;

struct PointSeen {
  int nodes;
  int graphs;
  std::uint64_t greedyTests;
  std::uint64_t exactTests;
  std::uint64_t subsetTests;
  bool subsetsChecked;
  int greedyFoundLargest;
  std::uint64_t gapNodes;
  bool operator==(const PointSeen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const PointSeen& p) {
    return out << "{" << p.nodes << ", " << p.graphs << ", " << p.greedyTests << ", "
               << p.exactTests << ", " << p.subsetTests << ", " << p.subsetsChecked << ", "
               << p.greedyFoundLargest << ", " << p.gapNodes << "}";
  }
};

std::vector<PointSeen> Seen(const std::vector<GrowthPoint>& points) {
  std::vector<PointSeen> seen;
  for (const GrowthPoint& p : points) {
    seen.push_back({p.nodes, p.graphs, p.greedyTests, p.exactTests, p.subsetTests, p.subsetsChecked,
                    p.greedyFoundLargest, p.gapNodes});
  }
  return seen;
}

// A clock that moves on by the next of its steps each time it is read.
class SteppedClock : public platform::Clock {
 public:
  explicit SteppedClock(std::vector<int> milliseconds) : steps_(std::move(milliseconds)) {}
  TimePoint Now() const override {
    now_ += std::chrono::milliseconds(steps_[read_++ % steps_.size()]);
    return now_;
  }

 private:
  std::vector<int> steps_;
  mutable std::size_t read_ = 0;
  mutable TimePoint now_{};
};

// The points are returned by value, because the WorkGrowth that gathered them ends with this
// function.
std::vector<GrowthPoint> RunToTheEnd(const GrowthSettings& settings) {
  WorkGrowth growth(settings);
  while (!growth.Finished()) growth.MeasureNextGraph();
  return growth.Points();
}

// Counted by hand, all in adjacency tests. K_n costs the greedy search
// 1 + 2 + … + (n - 1) tests per start node, the exact listing 3 k tests in its
// call on k candidates, k = 1 to n, and checking every subset the n (n - 1) / 2
// pairs of the first. Without edges the greedy search deletes every node and
// its list stays empty, one node short of the largest clique; the exact listing
// makes one call on five candidates: 25 tests for the pivot, 5 to leave out its
// neighbours, 5 for each of the five branches; every subset of 5 nodes costs
// 1 + 5 + 10 + 10 tests, the single node holds at once.
TEST(WorkGrowth, CountsTheWorkOfCompleteAndEmptyGraphs) {
  EXPECT_EQ(
      Seen(RunToTheEnd({.firstNodes = 5, .lastNodes = 7, .percent = 100, .graphsPerPoint = 2})),
      (std::vector<PointSeen>{{5, 2, 100, 90, 20, true, 2, 0},
                              {6, 2, 180, 126, 30, true, 2, 0},
                              {7, 2, 294, 168, 42, true, 2, 0}}));
  // 435 edges: more than the program's one-byte edge count holds.
  EXPECT_EQ(
      Seen(RunToTheEnd({.firstNodes = 30, .lastNodes = 30, .percent = 100, .graphsPerPoint = 1})),
      (std::vector<PointSeen>{{30, 1, 13050, 1395, 435, true, 1, 0}}));
  EXPECT_EQ(
      Seen(RunToTheEnd({.firstNodes = 5, .lastNodes = 6, .percent = 0, .graphsPerPoint = 3})),
      (std::vector<PointSeen>{{5, 3, 0, 165, 78, true, 0, 3}, {6, 3, 0, 234, 171, true, 0, 3}}));
}

// Without edges every subset of 6 nodes costs 57 tests, more than the budget of
// 30: from there on no graph is checked so.
TEST(WorkGrowth, ChecksEverySubsetOnlyUpToItsBudget) {
  WorkGrowth growth(
      {.firstNodes = 5, .lastNodes = 7, .percent = 0, .graphsPerPoint = 2, .subsetBudget = 30});
  while (!growth.Finished()) growth.MeasureNextGraph();
  EXPECT_EQ(Seen(growth.Points()), (std::vector<PointSeen>{{5, 2, 0, 110, 52, true, 0, 2},
                                                           {6, 2, 0, 156, 31, false, 0, 2},
                                                           {7, 2, 0, 210, 0, false, 0, 2}}));
  EXPECT_EQ(growth.LargestSubsetsChecked(), 5);
}

// The clock is read before the exact listing, between it and the greedy search,
// after that, and around the check of every subset.
TEST(WorkGrowth, TimesEachSearchByItsClock) {
  const SteppedClock clock({0, 3, 2, 0, 6});
  WorkGrowth growth({.firstNodes = 5, .lastNodes = 5, .percent = 50, .graphsPerPoint = 2}, clock);
  while (!growth.Finished()) growth.MeasureNextGraph();
  const GrowthPoint& point = growth.Points().at(0);
  EXPECT_DOUBLE_EQ(point.MeanExactMilliseconds(), 3.0);
  EXPECT_DOUBLE_EQ(point.MeanGreedyMilliseconds(), 2.0);
  EXPECT_DOUBLE_EQ(point.MeanSubsetMilliseconds(), 6.0);
}

// Each point sums the three searches over the graphs the seed draws for it,
// in the order it draws them.
TEST(WorkGrowth, EachPointSumsTheSearchesOnTheGraphsOfItsSeed) {
  const std::vector<GrowthPoint> points = RunToTheEnd(
      {.firstNodes = 5, .lastNodes = 14, .percent = 50, .graphsPerPoint = 4, .seed = 11});
  platform::Random random(11);
  ASSERT_EQ(points.size(), 10U);
  for (const GrowthPoint& point : points) {
    std::uint64_t greedy = 0;
    std::uint64_t exact = 0;
    std::uint64_t subsets = 0;
    for (int g = 0; g < 4; ++g) {
      const graph::AnalysisStore store = graph::RandomGraph(point.nodes, 50, random);
      const cliques::IdGraph graph =
          cliques::ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeList.Count());
      greedy += cliques::GreedyAdjacencyTests(store);
      exact += cliques::MaximalCliqueList(graph).AdjacencyTests();
      subsets += cliques::CheckEverySubset(graph, cliques::EverySubsetBudget).adjacencyTests;
    }
    EXPECT_EQ(point.greedyTests, greedy) << point.nodes;
    EXPECT_EQ(point.exactTests, exact) << point.nodes;
    EXPECT_EQ(point.subsetTests, subsets) << point.nodes;
  }
  // At 14 nodes the greedy list of two graphs holds no largest clique, one node short each.
  std::vector<std::pair<int, std::uint64_t>> quality;
  for (const GrowthPoint& point : points)
    quality.emplace_back(point.greedyFoundLargest, point.gapNodes);
  EXPECT_EQ(quality,
            (std::vector<std::pair<int, std::uint64_t>>{
                {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {2, 2}}));
  EXPECT_DOUBLE_EQ(points.back().FoundLargestPercent(), 50.0);
  EXPECT_DOUBLE_EQ(points.back().MeanGap(), 0.5);
}

TEST(WorkGrowth, StoppedHalfwayKeepsThePointsMeasuredSoFar) {
  const GrowthSettings settings{
      .firstNodes = 5, .lastNodes = 12, .percent = 50, .graphsPerPoint = 4, .seed = 11};
  WorkGrowth growth(settings);
  EXPECT_EQ(growth.GraphsInAll(), 32);
  // Half the graphs and two of the next size: the points of a whole run, so far.
  for (int g = 0; g < 18; ++g) growth.MeasureNextGraph();
  EXPECT_FALSE(growth.Finished());
  EXPECT_EQ(growth.GraphsMeasured(), 18);
  EXPECT_EQ(growth.NextNodes(), 9);
  const std::vector<GrowthPoint> whole = RunToTheEnd(settings);
  EXPECT_EQ(Seen(growth.Points()),
            Seen(std::vector<GrowthPoint>(whole.begin(), whole.begin() + 4)));
}

TEST(WorkGrowth, TheRangeEndsEarlierTheDenserTheGraphs) {
  // Up to 70 percent the limit stays at 100 nodes; above that it falls in steps.
  const std::vector<std::pair<int, int>> cases = {{10, 100}, {50, 100}, {70, 100}, {75, 90},
                                                  {80, 80},  {85, 70},  {90, 60}};
  for (const auto& [percent, nodes] : cases)
    EXPECT_EQ(cliques::LargestMeasuredNodes(percent), nodes) << percent;
}

}  // namespace
