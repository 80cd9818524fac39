// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "EverySubset.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace cliques {

struct GrowthSettings {
  int firstNodes = 5;
  int lastNodes = 100;
  int percent = 50;  // the edge chance p, in percent
  int graphsPerPoint = 20;
  std::uint32_t seed = 1;
  // Once a graph needs more to check every subset, larger graphs are not checked so.
  std::uint64_t subsetBudget = EverySubsetBudget;
};

// The largest graphs for an edge chance p (in percent) whose point of 20
// graphs the exact listing measures within a few seconds on a current desktop:
// it lists every maximal clique, and dense graphs have very many of them (at
// p = 0.9 one graph of 90 nodes takes 10 s, one of 100 more memory than is free).
int LargestMeasuredNodes(int percent);

// What the graphs of one size cost, in adjacency tests and in time, and how
// well the greedy search did on them, summed over the graphs.
struct GrowthPoint {
  int nodes = 0;
  int graphs = 0;
  std::uint64_t greedyTests = 0;
  std::uint64_t exactTests = 0;   // the exact listing of every maximal clique
  std::uint64_t subsetTests = 0;  // every subset checked, while subsetsChecked
  std::chrono::nanoseconds greedyTime{0};
  std::chrono::nanoseconds exactTime{0};
  std::chrono::nanoseconds subsetTime{0};
  bool subsetsChecked = true;  // every graph of the size was checked within the budget
  int greedyFoundLargest = 0;  // graphs whose greedy list holds a largest clique
  std::uint64_t gapNodes = 0;  // largest clique's size less the greedy list's largest

  double MeanGreedyTests() const;
  double MeanExactTests() const;
  double MeanSubsetTests() const;
  double MeanGreedyMilliseconds() const;
  double MeanExactMilliseconds() const;
  double MeanSubsetMilliseconds() const;
  double FoundLargestPercent() const;
  double MeanGap() const;
};

// Runs "Berechnen!"'s greedy search, the exact listing and the check of every
// subset on random graphs of growing size, one graph per step, so that a window
// can run it in slices and stop it anywhere. The graphs come from one
// generator seeded once, so a seed repeats a run exactly; each search is timed
// by clock.
class WorkGrowth {
 public:
  explicit WorkGrowth(const GrowthSettings& settings,
                      const platform::Clock& clock = platform::TheSteadyClock);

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
  // The largest size whose every graph had each subset checked; 0 for none yet.
  int LargestSubsetsChecked() const { return largestSubsetsChecked_; }

 private:
  GrowthSettings settings_;
  const platform::Clock* clock_;
  platform::Random random_;
  bool subsetsOverBudget_ = false;
  int largestSubsetsChecked_ = 0;
  std::vector<GrowthPoint> points_;
  GrowthPoint current_;
  int graphsMeasured_ = 0;
};

}  // namespace cliques
