// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/HandoutEntries.h"

class QLabel;

namespace heuristic {

class VisitChartBox;

// The chart as shown, its expected values over it where they are shown, and
// under it the legends.
common::HandoutSheet ChartSheet(const VisitChartBox& chart, const QLabel& legend,
                                const QLabel& expectedNote);

// What the chart shows: the walk's steps over the nodes, and a legend of its
// bars and of the expected values where they are shown.
common::HandoutCaption ChartCaption(std::int32_t steps, std::size_t nodes, bool expectedShown);

}  // namespace heuristic
