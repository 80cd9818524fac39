// SPDX-License-Identifier: MIT
#include "CliqueList.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "graph/GraphText.h"

namespace cliques {

namespace {

struct CaseInsensitiveLess {
  bool operator()(std::string_view a, std::string_view b) const {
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

// Every entry normalized where it stands, each old text given up as its new
// one comes: on long names the list holds hundreds of megabytes, and a second
// list beside it would double them.
void NormalizeInPlace(TextList& cliques) {
  for (std::size_t i = 0; i < cliques.Count(); ++i) cliques[i] = NormalizeClique(cliques[i]);
}

// The entries at these places, moved out of cliques.
Kept MovedOut(TextList& cliques, std::vector<std::size_t> from) {
  Kept kept;
  for (const std::size_t i : from) kept.texts.Add(std::move(cliques[i]));
  kept.from = std::move(from);
  return kept;
}

Kept WithoutRepeats(TextList& cliques) {
  NormalizeInPlace(cliques);
  // Texts compare equal here exactly when the list's look-up would find one
  // for the other, so this keeps what a look-up per entry would keep.
  std::set<std::string_view, CaseInsensitiveLess> seen;
  std::vector<std::size_t> from;
  for (std::size_t i = 0; i < cliques.Count(); ++i) {
    if (seen.insert(cliques[i]).second) from.push_back(i);
  }
  seen.clear();
  return MovedOut(cliques, std::move(from));
}

Kept ByLength(TextList& cliques, SortDirection direction) {
  NormalizeInPlace(cliques);
  std::vector<std::size_t> order(cliques.Count());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // An exchange sort of neighbours that swaps only strictly out-of-order
  // lengths is stable, and the stable order by length is unique, so a stable
  // sort gives the same list without its quadratic time.
  const auto length = [&cliques](std::size_t i) { return cliques[i].size(); };
  if (direction == SortDirection::Ascending) {
    std::ranges::stable_sort(order, std::less{}, length);
  } else {
    std::ranges::stable_sort(order, std::greater{}, length);
  }
  return MovedOut(cliques, std::move(order));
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
