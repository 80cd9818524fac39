// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cliques/SearchRecording.h"
#include "platform/TextList.h"

namespace lesson {

// The step at which the greedy search loses a largest clique: the first round
// that starts at one of its members and takes in a node outside it first.
struct DecidingStep {
  // Into the recording's steps.
  std::size_t step = 0;
  // "Start bei 3 nimmt zuerst 2 und verliert so 5-6-7."
  std::string sentence;
};

// Nothing when the search records a clique as large after all.
std::optional<DecidingStep> FindDecidingStep(const cliques::SearchRecording& recording,
                                             const platform::TextList& largest);

}  // namespace lesson
