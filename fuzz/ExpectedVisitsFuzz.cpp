// SPDX-License-Identifier: MIT
// The walk's long-run answer on an imported graph, from a start the input names:
// every share finite and not below 0, none outside the start's component; where
// every step can be walked back, each share is the degree formula's and they
// sum to what one step adds on average.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "heuristic/ExpectedVisits.h"
#include "heuristic/WalkNeighbours.h"

namespace {

using fuzzing::Require;
using heuristic::WalkNeighbours;

// How often each node is among another's neighbours, per ordered pair.
std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> Ways(const WalkNeighbours& n) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> ways;
  for (std::uint32_t node = 0; node < n.NodeCount(); ++node) {
    for (std::uint32_t i = 0; i < n.Count(node); ++i) ++ways[{node, n.At(node, i)}];
  }
  return ways;
}

bool Close(double a, double b) {
  return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fuzzing::ImportedLists lists =
      fuzzing::ListsOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const graph::AnalysisStore store = fuzzing::StoreOf(lists);
  const WalkNeighbours neighbours(store);
  if (neighbours.NodeCount() == 0) return 0;
  const std::uint32_t start = data[0] % neighbours.NodeCount();
  const heuristic::ExpectedVisits expected = heuristic::ExpectedVisitShares(neighbours, start);

  Require(expected.shares.size() == neighbours.NodeCount());
  std::vector<bool> inComponent(neighbours.NodeCount(), false);
  for (std::size_t i = 0; i < expected.component.size(); ++i) {
    Require(expected.component[i] < neighbours.NodeCount());
    Require(i == 0 || expected.component[i - 1] < expected.component[i]);
    inComponent[expected.component[i]] = true;
  }
  Require(inComponent[start]);
  double sum = 0;
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
    const double share = expected.shares[node];
    Require(std::isfinite(share) && share >= -1e-12);
    Require(inComponent[node] || share == 0.0);
    sum += share;
  }

  const auto ways = Ways(neighbours);
  for (const auto& [pair, count] : ways) {
    const auto back = ways.find({pair.second, pair.first});
    if (back == ways.end() || back->second != count) return 0;  // one-way steps
  }
  if (neighbours.Count(start) == 0) {
    Require(sum == 0.0);  // the walker never leaves the start
    return 0;
  }
  double twiceEdges = 0;
  double perStep = 0;
  for (const std::uint32_t node : expected.component) {
    const double k = neighbours.Count(node);
    twiceEdges += k;
    perStep += k * (k + 1);
  }
  for (const std::uint32_t node : expected.component) {
    double formula = neighbours.Count(node);
    for (std::uint32_t i = 0; i < neighbours.Count(node); ++i) {
      formula += neighbours.Count(neighbours.At(node, i));
    }
    Require(Close(expected.shares[node], formula / twiceEdges));
  }
  Require(Close(sum, perStep / twiceEdges));
  return 0;
}
