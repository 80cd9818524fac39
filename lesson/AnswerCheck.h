// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "Stations.h"
#include "cliques/IdGraph.h"
#include "graph/GraphStore.h"

namespace lesson {

struct Verdict {
  bool right = false;
  // Praise, or what is wrong and a hint.
  std::string message;
};

// The student's answer to the task on the graph as it is now, given as the
// store and its reading for the exact listing: node names
// apart by blanks, commas or "-" as "Clique prüfen" reads them, a number,
// or "Ja" / "Nein".
Verdict CheckAnswer(const Task& task, const graph::AnalysisStore& store,
                    const cliques::IdGraph& reading, std::string_view answer);

// The answer the program expects, for the number and yes-or-no tasks.
long long ExpectedNumber(const Task& task, const graph::AnalysisStore& store,
                         const cliques::IdGraph& reading);
bool ExpectedYes(const Task& task, const cliques::IdGraph& reading);

}  // namespace lesson
