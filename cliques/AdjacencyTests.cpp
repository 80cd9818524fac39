// SPDX-License-Identifier: MIT
#include "AdjacencyTests.h"

#include "CliqueSearch.h"

namespace cliques {

namespace {

class ShowsNothing : public platform::Progress {
 public:
  void Show() override {}
  void SetMaximum(int) override {}
  void SetPosition(int) override {}
  void Close() override {}
};

}  // namespace

std::uint64_t GreedyAdjacencyTests(const graph::AnalysisStore& store) {
  ShowsNothing progress;
  CountsAdjacencyTests counter;
  WatchCliqueSearch(store.NodeList, store.EdgeList, progress, counter);
  return counter.tests;
}

}  // namespace cliques
