// SPDX-License-Identifier: MIT
#pragma once

#include "common/HandoutSheet.h"
#include "lesson/Worksheet.h"

namespace klikan {

// The worksheet on paper: the graph, the heading and the tasks, each with room
// for the answer, then the solutions on a page of their own.
common::HandoutSheet WorksheetSheet(const lesson::Worksheet& worksheet);

}  // namespace klikan
