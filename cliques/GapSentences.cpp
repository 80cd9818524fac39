// SPDX-License-Identifier: MIT
#include "GapSentences.h"

#include <algorithm>
#include <cstddef>

#include "CliqueDecision.h"

namespace cliques {

namespace {

std::string Answer(bool yes) {
  return yes ? "Ja" : "Nein";
}

}  // namespace

std::vector<std::string> GapSentences(const MaximalCliqueList& exact,
                                      const platform::TextList& found, bool foundFitsGraph, int k) {
  if (exact.Count() == 0) return {};
  const std::size_t largest = exact.LargestSize();
  const bool exactYes = k >= 0 && largest >= static_cast<std::size_t>(k);
  std::vector<std::string> sentences{"Die größte Clique hat " + std::to_string(largest) +
                                     " Knoten, z. B. " + exact.Text(0) + "."};
  const std::string forK = "Für k = " + std::to_string(k) + ": exakt " + Answer(exactYes);
  if (found.Count() == 0 || !foundFitsGraph) {
    sentences.push_back(found.Count() == 0 ? "Die Liste ist noch leer: erst „Berechnen!“ drücken"
                                           : "Die Liste gehört zu einem früheren Graphen");
    sentences.push_back(forK + ".");
    return sentences;
  }
  std::size_t listed = 0;
  for (const std::string& entry : found) listed = std::max(listed, CliqueSize(entry));
  sentences.push_back(listed == largest
                          ? "Die Liste erreicht ebenfalls " + std::to_string(listed) + "."
                          : "Die Liste erreicht " + std::to_string(listed) + ".");
  // As "Beantworten!" decides it from the list.
  const bool listYes = k >= 0 && listed >= static_cast<std::size_t>(k);
  sentences.push_back(forK + (listYes == exactYes ? ", laut Liste auch " : ", laut Liste ") +
                      Answer(listYes) + ".");
  return sentences;
}

}  // namespace cliques
