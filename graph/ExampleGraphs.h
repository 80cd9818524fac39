// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "GraphStore.h"
#include "platform/TextList.h"

namespace graph {

struct ExampleGraph {
  platform::TextList nodes;
  platform::TextList edges;
  std::string pictureFile;  // in the program's folder
};

const ExampleGraph& ExampleGraph1();
const ExampleGraph& ExampleGraph2();

// Appends the example's names and edge texts; its picture is the caller's business.
void AppendExampleGraph(GraphStore& store, const ExampleGraph& example);

}  // namespace graph
