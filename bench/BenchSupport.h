// SPDX-License-Identifier: MIT
#pragma once

#include <climits>
#include <string>

#include "graph/GraphFiles.h"
#include "graph/GraphStore.h"
#include "platform/Progress.h"

namespace benchsupport {

// A progress that shows nothing, so that a run measures only the computation.
class NoProgress : public platform::Progress {
 public:
  void Show() override {}
  void SetMaximum(int) override {}
  void SetPosition(int) override {}
  void Close() override {}
  int NextShownPosition(int) const override { return INT_MAX; }
};

// Nodes "0" to n - 1 with every edge "i-j", i < j, in ascending order.
inline graph::AnalysisStore CompleteGraph(int n) {
  graph::AnalysisStore store;
  for (int i = 0; i < n; ++i) store.NodeList.Add(std::to_string(i));
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) store.EdgeList.Add(std::to_string(i) + "-" + std::to_string(j));
  }
  return store;
}

// Node i's name in the largest input an import accepts: 255 lines in each file,
// every edge line of a ring at the line limit, so every name is half of it.
// The names differ only in their last digits, so every comparison reads them
// whole.
inline std::string LargestInputName(std::uint32_t i) {
  const std::string digits = std::to_string(1000 + i);
  return std::string((graph::MaxLineBytes - 1) / 2 - digits.size(), 'k') + digits;
}

}  // namespace benchsupport
