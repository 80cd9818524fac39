// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ExpectedVisits.h"
#include "platform/TextList.h"

namespace heuristic {

// The bar chart in words, for a screen reader: each node's count after the
// steps, the highest count, and, when the chart shows them, the expected
// counts. Names are said as said gives them, in UTF-8.
std::string DescribeVisitChart(const platform::TextList& names,
                               const platform::TextList& visitCounts, std::int32_t steps,
                               const ExpectedVisits* expected,
                               const std::function<std::string(const std::string&)>& said);

}  // namespace heuristic
