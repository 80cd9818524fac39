// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ExactCliques.h"
#include "SearchExplanation.h"
#include "platform/TextList.h"

namespace cliques {

// What the exact listing knows and the found list does not, a sentence each;
// a sentence that does not apply is empty.
struct GapSentences {
  std::string largest;   // the size of the largest clique, with one of them
  std::string list;      // how far the list reaches, or why it is not compared
  std::string stale;     // how many entries are no cliques of the graph as it is
  std::string answer;    // the answer for k, exact and by the list
  std::string evidence;  // the entry of the list that shows the answer, or one that cannot
};

// A list that is empty or was made from an earlier graph is named as such
// instead of compared. Only the entries that cliqueNow marks as cliques of the
// graph as it is count for the list; the first other one that "Beantworten!"
// would take as evidence is named as no clique. Without a k, nothing is said
// about one. Each clique text is written as shown gives it, on its own: a name
// that is not UTF-8 must not change how the sentence around it reads.
GapSentences DescribeGap(const MaximalCliqueList& exact, const platform::TextList& found,
                         const std::vector<bool>& cliqueNow, bool foundFitsGraph,
                         std::optional<int> k, const NameText& shown);

}  // namespace cliques
