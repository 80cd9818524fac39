// SPDX-License-Identifier: MIT
#include "GapSentences.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "CliqueDecision.h"

namespace cliques {

namespace {

// Builds German sentences that compare the exact listing with the found list. DescribeGap first
// states the largest exact clique, then how far the list reaches, and with a k both answers and
// the entry behind the list's answer. It returns early when there is nothing to compare, leaving
// the later sentences empty.
std::string Answer(bool yes) {
  return yes ? "Ja" : "Nein";
}

}  // namespace

GapSentences DescribeGap(const MaximalCliqueList& exact, const platform::TextList& found,
                         const std::vector<bool>& cliqueNow, bool foundFitsGraph,
                         std::optional<int> k, const NameText& shown) {
  GapSentences gap;
  // Text(0) below needs at least one exact clique.
  if (exact.Count() == 0) return gap;
  const std::size_t largest = exact.LargestSize();
  gap.largest = "Die größte Clique hat " + std::to_string(largest) + " Knoten, z. B. " +
                shown(exact.Text(0)) + ".";
  // The cmp functions compare the unsigned size with the int by value, so a negative k counts as
  // reached instead of turning into a huge number.
  const bool exactYes = k && std::cmp_greater_equal(largest, *k);
  const std::string forK = k ? "Für k = " + std::to_string(*k) + ": exakt " + Answer(exactYes) : "";
  // cliqueNow is read only past this point, where it must hold a value for every entry of found.
  if (found.Count() == 0 || !foundFitsGraph) {
    gap.list = found.Count() == 0 ? "Die Liste ist noch leer: erst „Berechnen!“ drücken"
                                  : "Die Liste gehört zu einem früheren Graphen";
    if (k) gap.answer = forK + ".";
    return gap;
  }
  // Stays 0 if every entry is stale.
  std::size_t listed = 0;
  std::size_t stale = 0;
  for (std::size_t i = 0; i < found.Count(); ++i) {
    if (cliqueNow[i]) {
      listed = std::max(listed, CliqueSize(found[i]));
    } else {
      ++stale;
    }
  }
  gap.list = (listed == largest ? "Die Liste erreicht ebenfalls " : "Die Liste erreicht ") +
             std::to_string(listed) + ".";
  if (stale > 0) {
    gap.stale = std::to_string(stale) +
                (stale == 1 ? " Eintrag der Liste ist" : " Einträge der Liste sind") +
                " keine Clique mehr.";
  }
  if (!k) return gap;
  // As "Beantworten!" decides it from the list, its cliques of this graph alone.
  std::optional<std::size_t> evidence;
  std::optional<std::size_t> misleading;
  // Stops at the first current clique that is large enough. With k = 3 and sizes 2, 4 (stale), 3
  // (current), misleading becomes 1 and evidence 2, and only the evidence is named.
  for (std::size_t i = 0; i < found.Count() && !evidence; ++i) {
    if (!std::cmp_greater_equal(CliqueSize(found[i]), *k)) continue;
    if (cliqueNow[i]) {
      evidence = i;
    } else if (!misleading) {
      misleading = i;
    }
  }
  const bool listYes = evidence.has_value();
  gap.answer =
      forK + (listYes == exactYes ? ", laut Liste auch " : ", laut Liste ") + Answer(listYes) + ".";
  if (evidence) {
    gap.evidence = "Beleg aus der Liste: ";
    gap.evidence += shown(found[*evidence]);
  } else if (misleading) {
    gap.evidence = shown(found[*misleading]) + ": keine Clique des jetzigen Graphen";
  }
  return gap;
}

}  // namespace cliques
