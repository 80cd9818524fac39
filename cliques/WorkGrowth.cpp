// SPDX-License-Identifier: MIT
#include "WorkGrowth.h"

#include <algorithm>

#include "AdjacencyTests.h"
#include "CliqueList.h"
#include "CliqueSearch.h"
#include "EverySubset.h"
#include "ExactCliques.h"
#include "IdGraph.h"
#include "graph/Generators.h"
#include "platform/Progress.h"

namespace cliques {

namespace {

// Measures random graphs one per call of MeasureNextGraph and adds their tests and times to the
// point of the current size. A point that has its full number of graphs moves to points_, and the
// next starts one node larger, until lastNodes is passed. Only sums are kept; the means are worked
// out when asked for and come out as 0 while no graph is counted.
double Mean(std::uint64_t sum, int count) {
  return count == 0 ? 0.0 : static_cast<double>(sum) / count;
}

double MeanMilliseconds(std::chrono::nanoseconds sum, int count) {
  return count == 0 ? 0.0 : std::chrono::duration<double, std::milli>(sum).count() / count;
}

}  // namespace

int LargestMeasuredNodes(int percent) {
  // Measured here: a point takes about 2 s at p = 0.7 and n = 100, at p = 0.9 and n = 60.
  constexpr int DensestForEveryNode = 70;
  if (percent <= DensestForEveryNode) return 100;
  // Each percent above 70 takes two nodes off: 71 gives 98, 90 gives 60, 100 gives 40.
  return std::max(5, 100 - 2 * (percent - DensestForEveryNode));
}

double GrowthPoint::MeanGreedyTests() const {
  return Mean(greedyTests, graphs);
}

double GrowthPoint::MeanExactTests() const {
  return Mean(exactTests, graphs);
}

double GrowthPoint::MeanSubsetTests() const {
  return Mean(subsetTests, graphs);
}

double GrowthPoint::MeanGreedyMilliseconds() const {
  return MeanMilliseconds(greedyTime, graphs);
}

double GrowthPoint::MeanExactMilliseconds() const {
  return MeanMilliseconds(exactTime, graphs);
}

double GrowthPoint::MeanSubsetMilliseconds() const {
  return MeanMilliseconds(subsetTime, graphs);
}

double GrowthPoint::FoundLargestPercent() const {
  return 100.0 * Mean(static_cast<std::uint64_t>(greedyFoundLargest), graphs);
}

double GrowthPoint::MeanGap() const {
  return Mean(gapNodes, graphs);
}

WorkGrowth::WorkGrowth(const GrowthSettings& settings, const platform::Clock& clock)
    : settings_(settings), clock_(&clock), random_(settings.seed) {
  current_.nodes = settings.firstNodes;
}

bool WorkGrowth::Finished() const {
  return current_.nodes > settings_.lastNodes;
}

int WorkGrowth::GraphsInAll() const {
  // Both ends count: 5 to 100 nodes with 20 graphs each make 1920. A last size below the first
  // gives 0 instead of a negative count.
  return std::max(0, settings_.lastNodes - settings_.firstNodes + 1) * settings_.graphsPerPoint;
}

void WorkGrowth::MeasureNextGraph() {
  if (Finished()) return;
  graph::AnalysisStore store = graph::RandomGraph(current_.nodes, settings_.percent, random_);
  const IdGraph graph = ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeList.Count());
  // Listed before the greedy search, which is handed the store itself, so the exact listing works
  // on the graph as drawn.
  const platform::Clock::TimePoint exactStart = clock_->Now();
  const MaximalCliqueList exact(graph);
  const platform::Clock::TimePoint greedyStart = clock_->Now();
  platform::SilentProgress progress;
  CountsAdjacencyTests counter;
  RunCliqueSearchOnEveryEdge(store, progress, counter);
  // Taken before the largest clique is looked up, so that reading the texts does not count as
  // search time.
  const platform::Clock::TimePoint greedyEnd = clock_->Now();
  std::size_t greedyLargest = 0;
  for (const std::string& clique : store.CliqueList)
    greedyLargest = std::max(greedyLargest, CliqueMembers(clique).Count());
  if (!subsetsOverBudget_) {
    const platform::Clock::TimePoint subsetStart = clock_->Now();
    const EverySubsetResult subsets = CheckEverySubset(graph, settings_.subsetBudget);
    current_.subsetTime += clock_->Now() - subsetStart;
    current_.subsetTests += subsets.adjacencyTests;
    // Once set, it stays set for the rest of the run, so larger sizes skip this check too; what
    // the unfinished check cost is still in the sums.
    subsetsOverBudget_ = !subsets.finished;
  }
  current_.subsetsChecked = current_.subsetsChecked && !subsetsOverBudget_;

  ++current_.graphs;
  current_.greedyTests += counter.tests;
  current_.exactTests += exact.AdjacencyTests();
  current_.exactTime += greedyStart - exactStart;
  current_.greedyTime += greedyEnd - greedyStart;
  if (greedyLargest == exact.LargestSize()) ++current_.greedyFoundLargest;
  // The sizes are unsigned, so this relies on no greedy clique being larger than the exact
  // largest; 6 against 5 adds 1.
  current_.gapNodes += exact.LargestSize() - greedyLargest;
  ++graphsMeasured_;
  if (current_.graphs == settings_.graphsPerPoint) {
    if (current_.subsetsChecked) largestSubsetsChecked_ = current_.nodes;
    points_.push_back(current_);
    current_ = GrowthPoint{.nodes = current_.nodes + 1};
  }
}

}  // namespace cliques
