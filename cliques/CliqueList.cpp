// SPDX-License-Identifier: MIT
#include "CliqueList.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "graph/GraphText.h"

namespace cliques {

namespace {

struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return platform::CompareText(a, b) < 0;
  }
};

}  // namespace

TextList CliqueMembers(std::string_view clique) {
  if (clique.starts_with('(')) clique.remove_prefix(1);
  if (clique.ends_with(')')) clique.remove_suffix(1);
  TextList members;
  if (clique.empty()) return members;
  for (;;) {
    const std::size_t dash = clique.find('-');
    members.Add(std::string(clique.substr(0, dash)));
    if (dash == std::string_view::npos) return members;
    clique.remove_prefix(dash + 1);
  }
}

TextList FoundCliqueMembers(const graph::FoundCliqueList& cliques, std::size_t i) {
  std::optional<TextList> members = cliques.Members(i);
  return members ? *std::move(members) : CliqueMembers(cliques[i]);
}

std::string NormalizeClique(std::string_view clique) {
  TextList members = CliqueMembers(clique);
  members.Sort();
  return graph::FormatClique(members);
}

namespace {

// The normalized texts of the entries that stay, and where each stood.
struct Kept {
  TextList texts;
  std::vector<std::size_t> from;
};

Kept WithoutRepeats(const TextList& cliques) {
  // Texts compare equal here exactly when the list's look-up would find one
  // for the other, so this keeps what a look-up per entry would keep.
  std::set<std::string, CaseInsensitiveLess> seen;
  Kept kept;
  for (std::size_t i = 0; i < cliques.Count(); ++i) {
    std::string clique = NormalizeClique(cliques[i]);
    if (!seen.insert(clique).second) continue;
    kept.texts.Add(std::move(clique));
    kept.from.push_back(i);
  }
  return kept;
}

Kept ByLength(const TextList& cliques, SortDirection direction) {
  std::vector<std::string> lines;
  for (const std::string& clique : cliques) lines.push_back(NormalizeClique(clique));
  std::vector<std::size_t> order(lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // An exchange sort of neighbours that swaps only strictly out-of-order
  // lengths is stable, and the stable order by length is unique, so a stable
  // sort gives the same list without its quadratic time.
  const auto length = [&lines](std::size_t i) { return lines[i].size(); };
  if (direction == SortDirection::Ascending) {
    std::ranges::stable_sort(order, std::less{}, length);
  } else {
    std::ranges::stable_sort(order, std::greater{}, length);
  }
  Kept sorted;
  for (const std::size_t i : order) sorted.texts.Add(std::move(lines[i]));
  sorted.from = std::move(order);
  return sorted;
}

}  // namespace

void RemoveRepeatedCliques(TextList& cliques) {
  cliques = WithoutRepeats(cliques).texts;
}

void RemoveRepeatedCliques(graph::FoundCliqueList& cliques) {
  Kept kept = WithoutRepeats(cliques);
  cliques.Rearrange(std::move(kept.texts), kept.from);
}

void SortCliquesByLength(TextList& cliques, SortDirection direction) {
  cliques = ByLength(cliques, direction).texts;
}

void SortCliquesByLength(graph::FoundCliqueList& cliques, SortDirection direction) {
  Kept sorted = ByLength(cliques, direction);
  cliques.Rearrange(std::move(sorted.texts), sorted.from);
}

}  // namespace cliques
