// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextList.h"

namespace graph {

using platform::TextList;

// The found cliques: their texts, a list like any other, and beside each text
// the node names it was made of where the search made it. A text alone cannot
// tell them once a name holds a "-": (x-a-b) is x with a-b, or a with b-x.
class FoundCliqueList : public TextList {
 public:
  FoundCliqueList() = default;
  FoundCliqueList(std::initializer_list<std::string> texts) : FoundCliqueList(TextList(texts)) {}
  // Texts from elsewhere: nothing is known of what they were made of.
  FoundCliqueList(const TextList& texts) : TextList(texts), made_(texts.Count()) {}
  FoundCliqueList& operator=(const TextList& texts) { return *this = FoundCliqueList(texts); }

  void Add(std::string text) {
    TextList::Add(std::move(text));
    made_.emplace_back();
  }
  // A text made of the nodes with these places in names.
  void Add(std::string text, std::shared_ptr<const TextList> names,
           std::vector<std::uint32_t> members) {
    TextList::Add(std::move(text));
    made_.push_back({std::move(names), std::move(members)});
  }
  void Delete(std::size_t i);
  void Clear() {
    TextList::Clear();
    made_.clear();
  }
  // The entries at these places of the list before, each with its text replaced.
  void Rearrange(TextList texts, const std::vector<std::size_t>& from);

  // The names entry i was made of, in its text's order; none for a text from elsewhere.
  std::optional<TextList> Members(std::size_t i) const;
  // The same without copying a name: the names the entry was made from (none
  // for a text from elsewhere) and its members' places in them.
  const TextList* MadeFrom(std::size_t i) const { return made_[i].names.get(); }
  const std::vector<std::uint32_t>& MadeOf(std::size_t i) const { return made_[i].members; }

  // An order of its own would part the texts from what they were made of.
  void Sort() = delete;
  platform::LoadResult LoadFromFile(const std::string&, std::size_t, std::size_t) = delete;

 private:
  struct Made {
    std::shared_ptr<const TextList> names;
    std::vector<std::uint32_t> members;
  };
  std::vector<Made> made_;
};

}  // namespace graph
