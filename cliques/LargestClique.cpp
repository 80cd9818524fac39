// SPDX-License-Identifier: MIT
#include "LargestClique.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "ExactCliques.h"
#include "FixedBits.h"
#include "platform/VectorState.h"

namespace cliques {

namespace {

using bits::Bits;
using bits::None;
using bits::Word;
using bits::WordBits;

template <std::size_t W>
void Add(Bits<W>& set, std::size_t i) {
  set[i / WordBits] |= Word{1} << (i % WordBits);
}

template <std::size_t W>
bool Has(const Bits<W>& set, std::size_t i) {
  return ((set[i / WordBits] >> (i % WordBits)) & 1U) != 0;
}

template <std::size_t W>
Bits<W> Both(const Bits<W>& a, const Bits<W>& b) {
  Bits<W> both;
  for (std::size_t k = 0; k < W; ++k) both[k] = a[k] & b[k];
  return both;
}

// Branch and bound on rows of W words. The nodes are renumbered, most
// neighbours first, so that the greedy colouring of each level, which takes
// the lowest place first, needs few colours; a node whose colour plus the
// clique so far cannot beat the best is never branched on.
template <std::size_t W>
class BranchAndBound {
 public:
  explicit BranchAndBound(const IdGraph& graph) : n_(graph.names.size()), rows_(n_), placeOf_(n_) {
    std::vector<std::size_t> byDegree(n_);
    std::iota(byDegree.begin(), byDegree.end(), 0);
    std::stable_sort(byDegree.begin(), byDegree.end(), [&](std::size_t a, std::size_t b) {
      return graph.neighbours[a].Count() > graph.neighbours[b].Count();
    });
    for (std::size_t place = 0; place < n_; ++place) placeOf_[byDegree[place]] = place;
    for (std::size_t id = 0; id < n_; ++id) {
      for (std::size_t other = 0; other < n_; ++other) {
        if (graph.neighbours[id].Has(other)) Add(rows_[placeOf_[id]], placeOf_[other]);
      }
    }
  }

  std::size_t LargestSize() {
    Bits<W> all{};
    for (std::size_t place = 0; place < n_; ++place) Add(all, place);
    best_ = 0;
    target_ = n_;
    Expand(0, all);
    return best_;
  }

  // Whether the nodes of candidates, given by their places, hold a clique of size nodes.
  bool HasClique(const Bits<W>& candidates, std::size_t size) {
    if (size == 0) return true;
    best_ = size - 1;
    target_ = size;
    if (!None(candidates)) Expand(0, candidates);
    return best_ >= size;
  }

  std::size_t PlaceOf(std::size_t id) const { return placeOf_[id]; }
  const Bits<W>& Row(std::size_t place) const { return rows_[place]; }

 private:
  // candidates is not empty.
  void Expand(std::size_t size, Bits<W> candidates) {
    std::array<std::uint16_t, W * WordBits> node;
    std::array<std::uint16_t, W * WordBits> colour;
    // Nodes of a colour below this one cannot lead past the best: they are
    // coloured but not kept.
    const std::size_t least = best_ >= size ? best_ - size + 1 : 1;
    std::size_t count = 0;
    Bits<W> uncoloured = candidates;
    for (std::size_t c = 1; !None(uncoloured); ++c) {
      Bits<W> free = uncoloured;
      for (std::size_t w = 0; w < W; ++w) {
        while (free[w] != 0) {
          const std::size_t v = w * WordBits + static_cast<std::size_t>(std::countr_zero(free[w]));
          const Word bit = free[w] & (~free[w] + 1);
          uncoloured[w] &= ~bit;
          free[w] &= ~bit;
          for (std::size_t k = w; k < W; ++k) free[k] &= ~rows_[v][k];
          if (c >= least) {
            node[count] = static_cast<std::uint16_t>(v);
            colour[count] = static_cast<std::uint16_t>(c);
            ++count;
          }
        }
      }
    }
    while (count-- > 0) {
      if (size + colour[count] <= best_) return;
      const std::size_t v = node[count];
      const Bits<W> next = Both(candidates, rows_[v]);
      // A node left without candidates had colour 1, since its neighbours of
      // lower colours are branched on later; so this clique beats the best.
      if (None(next)) {
        best_ = size + 1;
      } else {
        Expand(size + 1, next);
      }
      if (best_ >= target_) return;
      candidates[v / WordBits] &= ~(Word{1} << (v % WordBits));
    }
  }

  std::size_t n_;
  std::vector<Bits<W>> rows_;
  std::vector<std::size_t> placeOf_;
  std::size_t best_ = 0;
  std::size_t target_ = 0;
};

template <std::size_t W>
std::size_t SizeOf(const IdGraph& graph) {
  return BranchAndBound<W>(graph).LargestSize();
}

// The smallest id that a largest clique can take next, one member at a time,
// each choice checked by a search for the members still wanted among the
// larger ids joined to all chosen.
template <std::size_t W>
std::vector<std::uint32_t> FirstOf(const IdGraph& graph) {
  BranchAndBound<W> search(graph);
  std::size_t wanted = search.LargestSize();
  const std::size_t n = graph.names.size();
  Bits<W> open{};
  for (std::size_t id = 0; id < n; ++id) Add(open, search.PlaceOf(id));
  std::vector<std::uint32_t> members;
  for (std::size_t id = 0; id < n && wanted > 0; ++id) {
    const std::size_t place = search.PlaceOf(id);
    if (!Has(open, place)) continue;
    open[place / WordBits] &= ~(Word{1} << (place % WordBits));
    const Bits<W> joined = Both(open, search.Row(place));
    if (search.HasClique(joined, wanted - 1)) {
      members.push_back(static_cast<std::uint32_t>(id));
      open = joined;
      --wanted;
    }
  }
  return members;
}

template <class Result, template <std::size_t> class Run>
Result ByWidth(const IdGraph& graph) {
  const std::size_t n = graph.names.size();
  if (n == 0 || n > ExactNodeLimit) return Result{};
  platform::ClearWideVectorState();
  switch ((n + WordBits - 1) / WordBits) {
    case 1:
      return Run<1>::Of(graph);
    case 2:
      return Run<2>::Of(graph);
    case 3:
      return Run<3>::Of(graph);
    default:
      return Run<4>::Of(graph);
  }
}

template <std::size_t W>
struct SizeRun {
  static std::size_t Of(const IdGraph& graph) { return SizeOf<W>(graph); }
};

template <std::size_t W>
struct FirstRun {
  static std::vector<std::uint32_t> Of(const IdGraph& graph) { return FirstOf<W>(graph); }
};

}  // namespace

std::size_t LargestCliqueSize(const IdGraph& graph) {
  return ByWidth<std::size_t, SizeRun>(graph);
}

std::vector<std::uint32_t> FirstLargestClique(const IdGraph& graph) {
  return ByWidth<std::vector<std::uint32_t>, FirstRun>(graph);
}

}  // namespace cliques
