// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "Stations.h"
#include "graph/GraphStore.h"

namespace lesson {

struct Verdict {
  bool right = false;
  // Praise, or what is wrong and a hint.
  std::string message;
};

// The student's answer to the task on the graph as it is now: node names
// apart by blanks, commas or "-" as "Clique prüfen" reads them, a number,
// or "Ja" / "Nein".
Verdict CheckAnswer(const Task& task, const graph::AnalysisStore& store, std::string_view answer);

// The answer the program expects, for the number and yes-or-no tasks.
long long ExpectedNumber(const Task& task, const graph::AnalysisStore& store);
bool ExpectedYes(const Task& task, const graph::AnalysisStore& store);

}  // namespace lesson
