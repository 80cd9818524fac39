// SPDX-License-Identifier: MIT
#include "ExampleGraphs.h"

namespace graph {

// Holds the example graphs as function-local statics, built on the first call and shared by
// reference, and appends their names and edges to a store. Appending neither clears the lists nor
// refreshes the cached counts; ImportGraph does both around it.
const ExampleGraph& ExampleGraph1() {
  static const ExampleGraph graph{
      {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
      {"0-1", "0-4", "0-3", "3-1", "3-4", "4-1", "4-5", "4-2", "4-7", "2-5", "5-8", "8-7", "6-7"},
      "beispiel-graph_01.bmp"};
  return graph;
}

const ExampleGraph& ExampleGraph2() {
  static const ExampleGraph graph{{"0", "1", "2", "3", "4"},
                                  {"0-1", "0-4", "0-3", "0-2", "3-1", "3-4", "4-1", "1-2"},
                                  "beispiel-graph_02.bmp"};
  return graph;
}

void AppendExampleGraph(GraphStore& store, const ExampleGraph& example) {
  for (const std::string& node : example.nodes) store.NodeList.Add(node);
  for (const std::string& edge : example.edges) store.EdgeList.Add(edge);
}

}  // namespace graph
