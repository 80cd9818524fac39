// SPDX-License-Identifier: MIT
#include "CliquerReference.h"

#include <cliquer/cliquer.h>
#include <string.h>

struct CliquerGraph* CliquerGraphNew(int n, const int* ends, int edgeCount) {
  graph_t* graph = graph_new(n);
  // Edge i is the pair at 2i and 2i + 1, so edge 3 joins ends[6] and ends[7].
  for (int i = 0; i < edgeCount; ++i) GRAPH_ADD_EDGE(graph, ends[2 * i], ends[2 * i + 1]);
  return (struct CliquerGraph*)graph;
}

void CliquerGraphFree(struct CliquerGraph* graph) {
  graph_free((graph_t*)graph);
}

int CliquerLargestSize(struct CliquerGraph* graph) {
  // The default options print progress lines; these print nothing.
  clique_options options;
  memset(&options, 0, sizeof options);
  // Has to come after the memset, which would clear the order again and leave the search without
  // the greedy colouring.
  options.reorder_function = reorder_by_greedy_coloring;
  return clique_unweighted_max_weight((graph_t*)graph, &options);
}
