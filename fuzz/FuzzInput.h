// SPDX-License-Identifier: MIT
// Turns a fuzzer's bytes into what an import reads: a node file, an edge file
// and, for the targets that need one, a further list, separated by NUL bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "graph/GraphStore.h"
#include "platform/Progress.h"
#include "platform/TextList.h"

namespace fuzzing {

// As the import holds them: no more lines than a one-byte count covers.
inline constexpr std::size_t ImportLines = 255;

struct ImportedLists {
  platform::TextList nodes;
  platform::TextList edges;
  platform::TextList more;
};

// Each part is cut by the reading rule and held to the import's line limit.
inline ImportedLists ListsOf(std::string_view bytes) {
  const auto next = [&bytes] {
    const std::size_t end = bytes.find('\0');
    const std::string_view part = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return platform::TextList::FromText(part, ImportLines);
  };
  ImportedLists lists;
  lists.nodes = next();
  lists.edges = next();
  lists.more = next();
  return lists;
}

inline graph::AnalysisStore StoreOf(const ImportedLists& lists) {
  graph::AnalysisStore store;
  store.NodeList = lists.nodes;
  store.EdgeList = lists.edges;
  store.RefreshCounts();
  return store;
}

// Names the line of the check that failed; clang 14 has no std::source_location.
inline void Require(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: does not hold\n", file, line);
  std::abort();
}

}  // namespace fuzzing
