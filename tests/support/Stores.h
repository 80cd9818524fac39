// SPDX-License-Identifier: MIT
#pragma once

#include "graph/GraphStore.h"

namespace testsupport {

// A store holding just these node names and edge texts, its counts not yet refreshed.
inline graph::AnalysisStore StoreOf(platform::TextList nodes, platform::TextList edges) {
  graph::AnalysisStore store;
  store.NodeList = std::move(nodes);
  store.EdgeList = std::move(edges);
  return store;
}

}  // namespace testsupport
