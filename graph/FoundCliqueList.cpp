// SPDX-License-Identifier: MIT
#include "FoundCliqueList.h"

namespace graph {

// Keeps the texts of the base list and the entries of made_ in step, since Members finds what text
// i was made of by the same index. Delete ignores an index past the end; Rearrange and Members
// need valid ones.
void FoundCliqueList::Delete(std::size_t i) {
  if (i >= made_.size()) return;
  TextList::Delete(i);
  made_.erase(made_.begin() + static_cast<std::ptrdiff_t>(i));
}

// texts[k] belongs to the old entry from[k], so both need the same length. With from = {2, 0} the
// new first entry keeps the members of the old third one.
void FoundCliqueList::Rearrange(TextList texts, const std::vector<std::size_t>& from) {
  std::vector<Made> made;
  made.reserve(from.size());
  for (const std::size_t i : from) made.push_back(made_[i]);
  TextList::operator=(std::move(texts));
  made_ = std::move(made);
}

std::optional<TextList> FoundCliqueList::Members(std::size_t i) const {
  const Made& made = made_[i];
  if (!made.names) return std::nullopt;
  TextList members;
  for (const std::uint32_t member : made.members) members.Add((*made.names)[member]);
  return members;
}

}  // namespace graph
