// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "CurrentGraph.h"
#include "platform/TextList.h"

namespace graph {

// How a node name or an edge text is said, in UTF-8.
using SaidText = std::function<std::string(const std::string& text)>;

// The drawing in words, for a screen reader: its nodes, its edges and, when
// given, what is marked on it. A group of marked nodes is a clique unless a
// missing edge is marked between two of them; a single node is a node.
std::string DescribeDrawing(const platform::TextList& nodes, const platform::TextList& edges,
                            const Choice* marked, const SaidText& said);

}  // namespace graph
