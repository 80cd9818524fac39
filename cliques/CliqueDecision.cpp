// SPDX-License-Identifier: MIT
#include "CliqueDecision.h"

#include <algorithm>
#include <utility>

#include "CliqueList.h"

namespace cliques {

// Decides whether a list of clique texts holds one with at least k members by counting the names
// in each text. DecideClique compares the largest count with k, while FirstOfAtLeast stops at the
// first entry that reaches it.
std::size_t CliqueSize(std::string_view clique) {
  return CliqueMembers(clique).Count();
}

std::size_t MaximumCliqueSize(const platform::TextList& cliques, platform::Progress& progress) {
  std::size_t maximum = 0;
  progress.SetMaximum(static_cast<int>(cliques.Count()));
  progress.Show();
  for (std::size_t i = 0; i < cliques.Count(); ++i) {
    maximum = std::max(maximum, CliqueSize(cliques[i]));
    progress.SetPosition(static_cast<int>(i));
  }
  progress.Close();
  return maximum;
}

std::optional<std::size_t> FirstOfAtLeast(const platform::TextList& cliques, int k) {
  for (std::size_t i = 0; i < cliques.Count(); ++i) {
    // Compares by value across signedness: a negative k is met by any entry instead of turning
    // into a huge unsigned number.
    if (std::cmp_greater_equal(CliqueSize(cliques[i]), k)) return i;
  }
  return std::nullopt;
}

CliqueAnswer DecideClique(const platform::TextList& cliques, int k, platform::Progress& progress) {
  const std::size_t maximum = MaximumCliqueSize(cliques, progress);
  return {maximum, std::cmp_greater_equal(maximum, k)};
}

}  // namespace cliques
