// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cliques {

// A set of node ids 0 to size - 1 as a row of bits: the one set of nodes the
// searches keep.
class NodeSet {
 public:
  using Word = std::uint64_t;
  static constexpr std::size_t WordBits = 64;

  NodeSet() = default;
  explicit NodeSet(std::size_t size) : words_((size + WordBits - 1) / WordBits, 0) {}

  void Add(std::size_t id) { words_[id / WordBits] |= Word{1} << (id % WordBits); }
  bool Has(std::size_t id) const { return (words_[id / WordBits] >> (id % WordBits)) & 1U; }
  std::size_t Count() const {
    std::size_t count = 0;
    for (Word word : words_) count += static_cast<std::size_t>(std::popcount(word));
    return count;
  }
  // Keeps the ids that other, a set of the same size, holds too.
  NodeSet& operator&=(const NodeSet& other) {
    for (std::size_t w = 0; w < words_.size(); ++w) words_[w] &= other.words_[w];
    return *this;
  }
  const std::vector<Word>& Words() const { return words_; }

 private:
  std::vector<Word> words_;
};

}  // namespace cliques
