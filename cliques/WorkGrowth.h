// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace cliques {

struct GrowthSettings {
  int firstNodes = 5;
  int lastNodes = 100;
  int percent = 50;  // the edge chance p, in percent
  int graphsPerPoint = 20;
  std::uint32_t seed = 1;
};

// The largest graphs for an edge chance p (in percent) whose point of 20
// graphs the exact listing measures within a few seconds on a current desktop:
// it lists every maximal clique, and dense graphs have very many of them (at
// p = 0.9 one graph of 90 nodes takes 10 s, one of 100 more memory than is free).
int LargestMeasuredNodes(int percent);

// What the graphs of one size cost and how well the greedy search did on them,
// summed over the graphs.
struct GrowthPoint {
  int nodes = 0;
  int graphs = 0;
  std::uint64_t greedyTests = 0;  // the greedy search's adjacency tests
  std::uint64_t exactCalls = 0;   // the exact listing's recursive steps
  int greedyFoundLargest = 0;     // graphs whose greedy list holds a largest clique
  std::uint64_t gapNodes = 0;     // largest clique's size less the greedy list's largest

  double MeanGreedyTests() const;
  double MeanExactCalls() const;
  double FoundLargestPercent() const;
  double MeanGap() const;
};

// Runs "Berechnen!"'s greedy search and the exact listing on random graphs of
// growing size, one graph per step, so that a window can run it in slices and
// stop it anywhere. The graphs come from one generator seeded once, so a seed
// repeats a run exactly.
class WorkGrowth {
 public:
  explicit WorkGrowth(const GrowthSettings& settings);

  bool Finished() const;
  // Measures the next graph; a size's point is complete, and joins Points(),
  // once all its graphs are measured.
  void MeasureNextGraph();
  // The complete points, smallest graphs first: a run stopped keeps these.
  const std::vector<GrowthPoint>& Points() const { return points_; }
  int GraphsMeasured() const { return graphsMeasured_; }
  int GraphsInAll() const;
  // The size of the graphs measured next.
  int NextNodes() const { return current_.nodes; }

 private:
  GrowthSettings settings_;
  platform::Random random_;
  std::vector<GrowthPoint> points_;
  GrowthPoint current_;
  int graphsMeasured_ = 0;
};

}  // namespace cliques
