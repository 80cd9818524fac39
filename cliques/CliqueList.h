// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "graph/FoundCliqueList.h"
#include "platform/TextList.h"

namespace cliques {

using platform::TextList;

enum class SortDirection { Ascending, Descending };

// The member names between "(" and ")", split at every "-"; none for "()".
TextList CliqueMembers(std::string_view clique);

// The node names entry i of the found list was made of; for a text from
// elsewhere, the names its text holds.
TextList FoundCliqueMembers(const graph::FoundCliqueList& cliques, std::size_t i);

// The clique text with its members in the list's case-insensitive text order,
// so "(12-4-10)" becomes "(10-12-4)". Repeated members are kept.
std::string NormalizeClique(std::string_view clique);

// Normalizes every entry and keeps the first of each group of entries that
// are equal with letter case ignored, at the place where it first stood.
void RemoveRepeatedCliques(TextList& cliques);
// The same, keeping what each entry was made of beside it.
void RemoveRepeatedCliques(graph::FoundCliqueList& cliques);

// Normalizes every entry and orders the list by the length of its texts;
// entries of equal length keep their order.
void SortCliquesByLength(TextList& cliques, SortDirection direction);
void SortCliquesByLength(graph::FoundCliqueList& cliques, SortDirection direction);

}  // namespace cliques
