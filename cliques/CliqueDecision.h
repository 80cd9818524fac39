// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/Progress.h"
#include "platform/TextList.h"

namespace cliques {

// The number of member names in a clique text: (0-1-3-4) has 4.
std::size_t CliqueSize(std::string_view clique);

// The largest size in the list, 0 for an empty one; reports each entry's index.
std::size_t MaximumCliqueSize(const platform::TextList& cliques, platform::Progress& progress);

struct CliqueAnswer {
  std::size_t maximum = 0;
  bool exists = false;  // a listed clique has at least k members
};

// The first entry of the list with at least k members: the evidence for "Ja".
std::optional<std::size_t> FirstOfAtLeast(const platform::TextList& cliques, int k);

CliqueAnswer DecideClique(const platform::TextList& cliques, int k, platform::Progress& progress);

}  // namespace cliques
