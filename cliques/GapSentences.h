// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "ExactCliques.h"
#include "platform/TextList.h"

namespace cliques {

// What the exact listing knows and the found list does not: the largest size
// against the list's, and the answer for k both ways. A list that is empty or
// was made from an earlier graph is named as such instead of compared.
std::vector<std::string> GapSentences(const MaximalCliqueList& exact,
                                      const platform::TextList& found, bool foundFitsGraph, int k);

}  // namespace cliques
