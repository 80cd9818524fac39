// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "NodeSet.h"

namespace cliques::bits {

// A set of nodes in W words, its width fixed when compiled, for the inner
// loops of the exact searches, where NodeSet's vector would cost an allocation.
using Word = NodeSet::Word;
inline constexpr std::size_t WordBits = NodeSet::WordBits;

template <std::size_t W>
using Bits = std::array<Word, W>;

template <std::size_t W>
bool None(const Bits<W>& set) {
  return std::all_of(set.begin(), set.end(), [](Word w) { return w == 0; });
}

}  // namespace cliques::bits
