// SPDX-License-Identifier: MIT
#pragma once

#include <random>
#include <string>
#include <vector>

#include "graph/GraphStore.h"

namespace testsupport {

// Small graphs whose names try the text rules: repeats, names differing only
// in letter case, "-" inside names, empty and long names, loops, ends that
// name no node, edge texts without "-" and bytes next to the letters whose
// case is ignored. The same seed gives the same graph.
inline graph::AnalysisStore OddGraph(std::uint32_t seed) {
  const std::string longName(300, 'q');
  std::string longUpper = longName;
  longUpper.back() = 'Q';
  const std::vector<std::string> names{"a",   "A",  "b",  "B",      "ab",      "aB",    "a-b",
                                       "A-B", "x",  "1",  "01",     "",        "-",     "ü",
                                       "Ü",   "zz", "Zz", longName, longUpper, "a-b-c", "c",
                                       "@",   "`",  "[",  "{",      "\xC1",    "\xE1"};
  std::mt19937 engine(seed);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
  };
  graph::AnalysisStore store;
  const std::size_t nodes = 1 + pick(12);
  for (std::size_t i = 0; i < nodes; ++i) store.NodeList.Add(names[pick(names.size())]);
  const std::size_t edges = pick(20);
  for (std::size_t i = 0; i < edges; ++i) {
    // Mostly ends that are nodes, so that cliques grow.
    const auto end = [&] {
      return pick(4) == 0 ? names[pick(names.size())] : store.NodeList[pick(nodes)];
    };
    const std::string left = end();
    switch (pick(8)) {
      case 0:
        store.EdgeList.Add(left);
        break;
      case 1:
        store.EdgeList.Add(left + "-" + left);
        break;
      default:
        store.EdgeList.Add(left + "-" + end());
    }
  }
  return store;
}

}  // namespace testsupport
