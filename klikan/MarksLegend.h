// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "common/HandoutSheet.h"
#include "graph/CurrentGraph.h"

namespace klikan {

// One entry for each kind of mark the choice puts on the drawing, named for
// what made it, and one for the missing edges it draws dashed.
std::vector<common::LegendEntry> MarksLegend(const graph::Choice& choice);

}  // namespace klikan
