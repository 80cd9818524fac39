// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>

#include "common/HandoutSheet.h"
#include "lesson/Worksheet.h"

namespace klikan {

// The worksheet on paper: the graph, the heading with the day it was made and
// the tasks, each with room for the answer, then the solutions on a page of their own.
common::HandoutSheet WorksheetSheet(const lesson::Worksheet& worksheet, QDate day);

}  // namespace klikan
