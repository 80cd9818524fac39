// SPDX-License-Identifier: MIT
#include "CliqueList.h"

#include <algorithm>
#include <functional>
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

std::string NormalizeClique(std::string_view clique) {
  TextList members = CliqueMembers(clique);
  members.Sort();
  return graph::FormatClique(members);
}

void RemoveRepeatedCliques(TextList& cliques) {
  TextList normalized;
  for (const std::string& clique : cliques) normalized.Add(NormalizeClique(clique));
  cliques.Clear();
  // Texts compare equal here exactly when the list's look-up would find one
  // for the other, so this keeps what a look-up per entry would keep.
  std::set<std::string, CaseInsensitiveLess> seen;
  for (const std::string& clique : normalized) {
    if (seen.insert(clique).second) cliques.Add(clique);
  }
}

void SortCliquesByLength(TextList& cliques, SortDirection direction) {
  std::vector<std::string> lines;
  for (const std::string& clique : cliques) lines.push_back(NormalizeClique(clique));
  // An exchange sort of neighbours that swaps only strictly out-of-order
  // lengths is stable, and the stable order by length is unique, so a stable
  // sort gives the same list without its quadratic time.
  if (direction == SortDirection::Ascending) {
    std::ranges::stable_sort(lines, std::less{}, &std::string::size);
  } else {
    std::ranges::stable_sort(lines, std::greater{}, &std::string::size);
  }
  cliques.Clear();
  for (std::string& line : lines) cliques.Add(std::move(line));
}

}  // namespace cliques
