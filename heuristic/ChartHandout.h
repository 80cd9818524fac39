// SPDX-License-Identifier: MIT
#pragma once

#include "common/HandoutEntries.h"

class QLabel;

namespace heuristic {

class VisitChartBox;

// The chart as shown, its expected values over it where they are shown, and
// under it the legends.
common::HandoutSheet ChartSheet(const VisitChartBox& chart, const QLabel& legend,
                                const QLabel& expectedNote);

}  // namespace heuristic
