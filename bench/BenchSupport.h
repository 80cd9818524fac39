// SPDX-License-Identifier: MIT
#pragma once

#include <string>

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

}  // namespace benchsupport
