// SPDX-License-Identifier: MIT
#include "GapSentences.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "CliqueDecision.h"

namespace cliques {

namespace {

// Sets the exact result beside the found list in up to four German sentences. DescribeGap fills
// them in order and returns early, leaving the rest empty, when there is no clique, no comparable
// list or no k.
std::string Answer(bool yes) {
  return yes ? "Ja" : "Nein";
}

}  // namespace

GapSentences DescribeGap(const MaximalCliqueList& exact, const platform::TextList& found,
                         bool foundFitsGraph, std::optional<int> k) {
  GapSentences gap;
  if (exact.Count() == 0) return gap;
  const std::size_t largest = exact.LargestSize();
  gap.largest =
      "Die größte Clique hat " + std::to_string(largest) + " Knoten, z. B. " + exact.Text(0) + ".";
  // Compares by value across signedness: a plain >= would turn a negative k into a huge unsigned
  // number and answer no.
  const bool exactYes = k && std::cmp_greater_equal(largest, *k);
  const std::string forK = k ? "Für k = " + std::to_string(*k) + ": exakt " + Answer(exactYes) : "";
  if (found.Count() == 0 || !foundFitsGraph) {
    gap.list = found.Count() == 0 ? "Die Liste ist noch leer: erst „Berechnen!“ drücken"
                                  : "Die Liste gehört zu einem früheren Graphen";
    if (k) gap.answer = forK + ".";
    return gap;
  }
  std::size_t listed = 0;
  for (const std::string& entry : found) listed = std::max(listed, CliqueSize(entry));
  gap.list = (listed == largest ? "Die Liste erreicht ebenfalls " : "Die Liste erreicht ") +
             std::to_string(listed) + ".";
  if (!k) return gap;
  // As "Beantworten!" decides it from the list.
  const std::optional<std::size_t> evidence = FirstOfAtLeast(found, *k);
  const bool listYes = evidence.has_value();
  // "auch" appears only when both answers agree. With a largest clique of 5, a listed one of 4 and
  // k = 5, the text ends in "exakt Ja, laut Liste Nein."
  gap.answer =
      forK + (listYes == exactYes ? ", laut Liste auch " : ", laut Liste ") + Answer(listYes) + ".";
  if (evidence) gap.evidence = "Beleg aus der Liste: " + found[*evidence];
  return gap;
}

}  // namespace cliques
