// SPDX-License-Identifier: MIT
#include "WorkGrowth.h"

#include <algorithm>

#include "CliqueList.h"
#include "CliqueSearch.h"
#include "ExactCliques.h"
#include "IdGraph.h"
#include "graph/Generators.h"

namespace cliques {

namespace {

class ShowsNothing : public platform::Progress {
 public:
  void Show() override {}
  void SetMaximum(int) override {}
  void SetPosition(int) override {}
  void Close() override {}
};

class CountsTests : public SearchObserver {
 public:
  void CandidateTested(std::span<const std::uint32_t>, std::span<const std::uint32_t>, std::size_t,
                       bool) override {
    ++tests;
  }
  std::uint64_t tests = 0;
};

double Mean(std::uint64_t sum, int count) {
  return count == 0 ? 0.0 : static_cast<double>(sum) / count;
}

}  // namespace

int LargestMeasuredNodes(int percent) {
  // Measured here: a point takes about 2 s at p = 0.7 and n = 100, at p = 0.9 and n = 60.
  constexpr int DensestForEveryNode = 70;
  if (percent <= DensestForEveryNode) return 100;
  return std::max(5, 100 - 2 * (percent - DensestForEveryNode));
}

double GrowthPoint::MeanGreedyTests() const {
  return Mean(greedyTests, graphs);
}

double GrowthPoint::MeanExactCalls() const {
  return Mean(exactCalls, graphs);
}

double GrowthPoint::FoundLargestPercent() const {
  return 100.0 * Mean(static_cast<std::uint64_t>(greedyFoundLargest), graphs);
}

double GrowthPoint::MeanGap() const {
  return Mean(gapNodes, graphs);
}

WorkGrowth::WorkGrowth(const GrowthSettings& settings)
    : settings_(settings), random_(settings.seed) {
  current_.nodes = settings.firstNodes;
}

bool WorkGrowth::Finished() const {
  return current_.nodes > settings_.lastNodes;
}

int WorkGrowth::GraphsInAll() const {
  return std::max(0, settings_.lastNodes - settings_.firstNodes + 1) * settings_.graphsPerPoint;
}

void WorkGrowth::MeasureNextGraph() {
  if (Finished()) return;
  graph::AnalysisStore store = graph::RandomGraph(current_.nodes, settings_.percent, random_);
  const MaximalCliqueList exact(
      ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeList.Count()));
  ShowsNothing progress;
  CountsTests counter;
  RunCliqueSearchOnEveryEdge(store, progress, counter);
  std::size_t greedyLargest = 0;
  for (const std::string& clique : store.CliqueList)
    greedyLargest = std::max(greedyLargest, CliqueMembers(clique).Count());

  ++current_.graphs;
  current_.greedyTests += counter.tests;
  current_.exactCalls += exact.SearchCalls();
  if (greedyLargest == exact.LargestSize()) ++current_.greedyFoundLargest;
  current_.gapNodes += exact.LargestSize() - greedyLargest;
  ++graphsMeasured_;
  if (current_.graphs == settings_.graphsPerPoint) {
    points_.push_back(current_);
    current_ = GrowthPoint{.nodes = current_.nodes + 1};
  }
}

}  // namespace cliques
