// SPDX-License-Identifier: MIT
#include "ExactCliques.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <set>
#include <span>

#include "ExactObserver.h"
#include "FixedBits.h"
#include "FoundEntries.h"
#include "graph/GraphText.h"
#include "platform/VectorState.h"

namespace cliques {

namespace {

using bits::Bits;
using bits::None;
using bits::Word;
using bits::WordBits;

// Lists every maximal clique of a graph of up to 256 nodes, using bit sets of one to four 64-bit
// words; a switch on the node count picks the width. A Lister copies the graph's neighbour rows,
// recurses over them and collects cliques in search order. SortedForListing then orders these and
// flattens them into the words that MaximalCliqueList keeps and reads members back from.
// WatchExactSearch runs the same Lister with an observer and drops its result, while
// MissingFromList compares the finished list with found entries by member ids.
[[gnu::always_inline]] inline int CountOf(Word word) {
  return std::popcount(word);
}

template <std::size_t W>
int CountOf(const Bits<W>& set) {
  int count = 0;
  for (Word w : set) count += CountOf(w);
  return count;
}

// The two vectors grow in step: sizes[i] is the member count of sets[i]. It needs more than a
// byte, as 256 joined nodes form a clique of 256.
template <std::size_t W>
struct FoundCliques {
  std::vector<Bits<W>> sets;
  std::vector<std::uint16_t> sizes;
  std::uint64_t calls = 0;
  std::uint64_t adjacencyTests = 0;
};

// The listing for MaximalCliqueList watches with this one, so it pays for no calls.
struct WatchesNothing {
  static constexpr bool Watching = false;
};

// Ascending ids: words go from low to high, and each round reads the lowest set bit and clears it.
// Bits 3 and 5 of word 1 give 67 and 69.
template <std::size_t W>
std::vector<std::uint32_t> Ids(const Bits<W>& set) {
  std::vector<std::uint32_t> ids;
  for (std::size_t w = 0; w < W; ++w) {
    for (Word bits = set[w]; bits != 0; bits &= bits - 1)
      ids.push_back(static_cast<std::uint32_t>(w * WordBits) +
                    static_cast<std::uint32_t>(std::countr_zero(bits)));
  }
  return ids;
}

// Bron–Kerbosch with Tomita's pivot on rows of W words; each maximal clique is
// kept as its set of members and its size.
template <std::size_t W, class Observer = WatchesNothing>
class Lister {
 public:
  explicit Lister(const IdGraph& graph, Observer* observer = nullptr)
      : rows_(graph.names.size()), observer_(observer) {
    for (std::size_t id = 0; id < rows_.size(); ++id) {
      // The copy checks no bounds, so a neighbour set must fit in W words; callers get W by
      // rounding the node count up to whole words. Rows start as zeros, so words a shorter set
      // lacks mean no neighbours.
      const std::vector<Word>& words = graph.neighbours[id].Words();
      std::copy(words.begin(), words.end(), rows_[id].begin());
    }
  }

  // Needs at least one node, since PivotRow reads rows_.front(); both switches on the width send
  // an empty graph to their default case. The result is moved out, so a Lister serves for one run.
  FoundCliques<W> Run() {
    Bits<W> all{};
    for (std::size_t id = 0; id < rows_.size(); ++id)
      all[id / WordBits] |= Word{1} << (id % WordBits);
    Expand(Bits<W>{}, 0, all, Bits<W>{});
    return std::move(found_);
  }

 private:
  // The node of candidates or excluded with the most candidates among its
  // neighbours. The search stops early at a node that no other could beat: one
  // joined to every candidate but itself. Each node looked at tests every candidate.
  [[gnu::always_inline]] const Bits<W>& PivotRow(const Bits<W>& candidates, const Bits<W>& excluded,
                                                 int candidateCount) {
    const Bits<W>* best = &rows_.front();
    // Below every real count, so the first node looked at is taken even if it has no candidate
    // among its neighbours.
    int bestCount = -1;
    for (std::size_t w = 0; w < W; ++w) {
      for (Word bits = candidates[w] | excluded[w]; bits != 0; bits &= bits - 1) {
        const Word bit = bits & (~bits + 1);
        const Bits<W>& row = rows_[w * WordBits + static_cast<std::size_t>(std::countr_zero(bits))];
        found_.adjacencyTests += static_cast<std::uint64_t>(candidateCount);
        int count = 0;
        for (std::size_t k = 0; k < W; ++k) count += CountOf(candidates[k] & row[k]);
        if (count > bestCount) {
          bestCount = count;
          best = &row;
          // A row does not hold its own node, so with 4 candidates a candidate can reach 3 at
          // most, but an excluded node 4. An excluded node that reaches the full count leaves the
          // call without a branch.
          if (count == candidateCount - ((candidates[w] & bit) != 0 ? 1 : 0)) return row;
        }
      }
    }
    return *best;
  }

  // Called with at least one candidate. Counting bits is most of the work: a second copy uses the
  // processor's own instruction where it has one, which the baseline lacks.
  __attribute__((target_clones("popcnt", "default"))) void Expand(const Bits<W>& clique,
                                                                  std::uint16_t size,
                                                                  Bits<W> candidates,
                                                                  Bits<W> excluded) {
    // On a triangle the pivots are 0, 1 and 2 in three nested calls with 3, 2 and 1 candidates.
    // Each call has one branch and counts its candidates three times, for pivot, skipping and
    // branch: 9 + 6 + 3 = 18 tests for one clique.
    ++found_.calls;
    const int candidateCount = CountOf(candidates);
    const Bits<W>& pivot = PivotRow(candidates, excluded, candidateCount);
    // Leaving out the pivot's neighbours tests every candidate once more; each
    // branch tests every candidate and excluded node against its node, and as
    // one moves from the candidates to the excluded their number stays.
    found_.adjacencyTests += static_cast<std::uint64_t>(candidateCount);
    const auto branchTests = static_cast<std::uint64_t>(candidateCount + CountOf(excluded));
    if constexpr (Observer::Watching) {
      // The id lists are temporaries that end with this statement, so an observer that wants them
      // later must copy them.
      observer_->Called(Ids(clique), Ids(candidates), Ids(excluded));
      Bits<W> skipped;
      for (std::size_t k = 0; k < W; ++k) skipped[k] = candidates[k] & pivot[k];
      // The pivot's id is its distance from the start of rows_, which works only because PivotRow
      // returns a reference into rows_ and not a copy.
      observer_->PivotChosen(static_cast<std::uint32_t>(&pivot - rows_.data()), Ids(skipped));
    }
    for (std::size_t w = 0; w < W; ++w) {
      // The pivot's own row lacks the pivot, so a pivot that is a candidate gets a branch itself.
      // branch is a copy of the word, so taking nodes out of candidates below does not disturb the
      // loop.
      for (Word branch = candidates[w] & ~pivot[w]; branch != 0; branch &= branch - 1) {
        const std::size_t id = w * WordBits + static_cast<std::size_t>(std::countr_zero(branch));
        const Word bit = Word{1} << (id % WordBits);
        const Bits<W>& row = rows_[id];
        found_.adjacencyTests += branchTests;
        Bits<W> grown = clique;
        grown[w] |= bit;
        Bits<W> nextCandidates;
        Bits<W> nextExcluded;
        for (std::size_t k = 0; k < W; ++k) {
          nextCandidates[k] = candidates[k] & row[k];
          nextExcluded[k] = excluded[k] & row[k];
        }
        if constexpr (Observer::Watching) {
          observer_->Branched(static_cast<std::uint32_t>(id), Ids(grown), Ids(nextCandidates),
                              Ids(nextExcluded));
        }
        // A clique that can grow no further is settled here, without a call.
        if (!None(nextCandidates)) {
          Expand(grown, static_cast<std::uint16_t>(size + 1), nextCandidates, nextExcluded);
        } else if (None(nextExcluded)) {
          // No candidate is left to join grown, and no excluded node is joined to all of it, so it
          // is maximal and was not listed by an earlier branch.
          found_.sets.push_back(grown);
          found_.sizes.push_back(static_cast<std::uint16_t>(size + 1));
          if constexpr (Observer::Watching) observer_->CliqueReported(Ids(grown));
        } else if constexpr (Observer::Watching) {
          observer_->Blocked(Ids(grown), Ids(nextExcluded));
        }
        // The node moves only after its branch is done. Later branches then no longer grow with it
        // but are still blocked by it; without the move, a clique holding two branch nodes would
        // be listed from both.
        candidates[w] &= ~bit;
        excluded[w] |= bit;
        if constexpr (Observer::Watching) observer_->Excluded(static_cast<std::uint32_t>(id));
      }
    }
    if constexpr (Observer::Watching) observer_->Returned();
  }

  std::vector<Bits<W>> rows_;
  // Stays null for WatchesNothing; it is read only where Observer::Watching holds, so a watching
  // Lister must be given one.
  Observer* observer_;
  FoundCliques<W> found_;
};

// Swaps single bits, then pairs, groups of 4, 8 and 16, and last the two halves, so bit i ends at
// bit 63 - i: 1 becomes 1 << 63, and 0b110 becomes 0b11 << 61.
Word ReverseBits(Word word) {
  word = ((word >> 1) & 0x5555555555555555U) | ((word & 0x5555555555555555U) << 1);
  word = ((word >> 2) & 0x3333333333333333U) | ((word & 0x3333333333333333U) << 2);
  word = ((word >> 4) & 0x0F0F0F0F0F0F0F0FU) | ((word & 0x0F0F0F0F0F0F0F0FU) << 4);
  word = ((word >> 8) & 0x00FF00FF00FF00FFU) | ((word & 0x00FF00FF00FF00FFU) << 8);
  word = ((word >> 16) & 0x0000FFFF0000FFFFU) | ((word & 0x0000FFFF0000FFFFU) << 16);
  return (word >> 32) | (word << 32);
}

// Orders sets descending as numbers, word 0 most significant: a radix sort on
// digits of 11 bits, least significant first, each pass stable.
template <std::size_t W>
void SortDescending(std::span<Bits<W>> sets, std::vector<Bits<W>>& spare) {
  // Each radix pass walks 2049 counters, which a short run does not repay. Comparing the arrays
  // word by word gives the same order.
  if (sets.size() < 64) {
    std::sort(sets.begin(), sets.end(), std::greater<>());
    return;
  }
  // The caller's buffer is reused from run to run, and what it held does not matter. The span on
  // it must be taken after the resize, which may move the memory.
  spare.resize(sets.size());
  std::span<Bits<W>> from = sets;
  std::span<Bits<W>> to(spare.data(), sets.size());
  constexpr int DigitBits = 11;
  constexpr Word DigitMask = (Word{1} << DigitBits) - 1;
  // A digit that every set has alike needs no pass.
  Bits<W> anySet{};
  Bits<W> allSet;
  allSet.fill(~Word{0});
  // A bit on which the sets differ ends up set in anySet and clear in allSet, so the XOR of both
  // marks just the digits worth a pass.
  for (const Bits<W>& set : sets) {
    for (std::size_t w = 0; w < W; ++w) {
      anySet[w] |= set[w];
      allSet[w] &= set[w];
    }
  }
  for (std::size_t w = W; w-- > 0;) {
    // The shifts are 0, 11, 22, 33, 44 and 55: at most six passes a word, the last on the 9 bits
    // that remain.
    for (int shift = 0; shift < 64; shift += DigitBits) {
      if ((((anySet[w] ^ allSet[w]) >> shift) & DigitMask) == 0) continue;
      std::array<std::size_t, DigitMask + 2> place{};
      const auto digit = [&](const Bits<W>& set) {
        // Taking the digit from the mask turns the order round: 2047 becomes 0 and is placed
        // first.
        return static_cast<std::size_t>(DigitMask - ((set[w] >> shift) & DigitMask));
      };
      // Counting one slot further on makes the running sum give each digit's first place. Digits
      // 0, 2, 2 set place[1] to 1 and place[3] to 2; after the sum place[2] is 1, where the sets
      // of digit 2 begin. The highest digit needs the extra slot at the end.
      for (const Bits<W>& set : from) ++place[digit(set) + 1];
      for (std::size_t d = 1; d < place.size(); ++d) place[d] += place[d - 1];
      for (const Bits<W>& set : from) to[place[digit(set)]++] = set;
      std::swap(from, to);
    }
  }
  // After an odd number of passes the sorted sets lie in spare and must go back.
  if (from.data() != sets.data()) std::copy(from.begin(), from.end(), sets.begin());
}

// Larger cliques first; of two cliques of one size the one whose smallest
// differing member comes first in NodeList. With the bits of each word
// reversed, that is the larger set read as a number.
template <std::size_t W>
std::vector<Word> SortedForListing(const IdGraph& graph, std::uint64_t& calls,
                                   std::uint64_t& adjacencyTests) {
  const FoundCliques<W> found = Lister<W>(graph).Run();
  calls = found.calls;
  adjacencyTests = found.adjacencyTests;
  const std::size_t n = graph.names.size();
  std::vector<std::size_t> firstOfSize(n + 2, 0);
  // A counting sort by size, slot n - size putting large cliques first. With n = 5 and sizes 3, 3,
  // 2 the sums make firstOfSize[2] = 0 and firstOfSize[3] = 2: size 3 starts at 0, size 2 at 2.
  for (std::uint16_t size : found.sizes) ++firstOfSize[n - size + 1];
  for (std::size_t i = 1; i < firstOfSize.size(); ++i) firstOfSize[i] += firstOfSize[i - 1];
  std::vector<Bits<W>> sorted(found.sets.size());
  // A copy to advance while placing, because firstOfSize must keep the bounds of each size for the
  // sorting below.
  std::vector<std::size_t> next(firstOfSize.begin(), firstOfSize.end() - 1);
  for (std::size_t i = 0; i < found.sets.size(); ++i) {
    Bits<W> reversed;
    for (std::size_t w = 0; w < W; ++w) reversed[w] = ReverseBits(found.sets[i][w]);
    sorted[next[n - found.sizes[i]]++] = reversed;
  }
  std::vector<Bits<W>> spare;
  for (std::size_t size = 0; size + 1 < firstOfSize.size(); ++size) {
    SortDescending<W>(std::span<Bits<W>>(sorted).subspan(firstOfSize[size],
                                                         firstOfSize[size + 1] - firstOfSize[size]),
                      spare);
  }
  std::vector<Word> words(sorted.size() * W);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    std::copy(sorted[i].begin(), sorted[i].end(),
              words.begin() + static_cast<std::ptrdiff_t>(i * W));
  }
  return words;
}

}  // namespace

MaximalCliqueList::MaximalCliqueList(IdGraph graph)
    : MaximalCliqueList(std::make_shared<const IdGraph>(std::move(graph))) {}

// The pointer must not be null. graph_ is declared before words_, so it is already set when the
// node count is read from it. 64 nodes take one word, 65 take two.
MaximalCliqueList::MaximalCliqueList(std::shared_ptr<const IdGraph> shared)
    : graph_(std::move(shared)), words_((graph_->names.size() + WordBits - 1) / WordBits) {
  const IdGraph& graph = *graph_;
  platform::ClearWideVectorState();
  switch (words_) {
    case 1:
      sets_ = SortedForListing<1>(graph, calls_, adjacencyTests_);
      break;
    case 2:
      sets_ = SortedForListing<2>(graph, calls_, adjacencyTests_);
      break;
    case 3:
      sets_ = SortedForListing<3>(graph, calls_, adjacencyTests_);
      break;
    case 4:
      sets_ = SortedForListing<4>(graph, calls_, adjacencyTests_);
      break;
    // No nodes, or more than four words of them: sets_ stays empty and both counters stay 0.
    default:
      break;
  }
}

std::size_t MaximalCliqueList::Count() const {
  // Without nodes words_ is 0, so the test for empty has to come before the division.
  return sets_.empty() ? 0 : sets_.size() / words_;
}

std::uint64_t MaximalCliqueList::SearchCalls() const {
  return calls_;
}

std::uint64_t MaximalCliqueList::AdjacencyTests() const {
  return adjacencyTests_;
}

std::size_t MaximalCliqueList::LargestSize() const {
  if (sets_.empty()) return 0;
  std::size_t size = 0;
  // The largest clique comes first, so its words are the first words_ of sets_; reversing bits
  // does not change their count.
  for (std::size_t w = 0; w < words_; ++w) size += static_cast<std::size_t>(CountOf(sets_[w]));
  return size;
}

platform::TextList MaximalCliqueList::Members(std::size_t i) const {
  platform::TextList members;
  for (const std::uint32_t id : MemberIds(i)) members.Add(graph_->names[id]);
  return members;
}

// i must be below Count(); it is not checked.
std::vector<std::uint32_t> MaximalCliqueList::MemberIds(std::size_t i) const {
  std::vector<std::uint32_t> ids;
  for (std::size_t w = 0; w < words_; ++w) {
    // Reversed bits: the highest one set is the smallest id.
    for (Word bits = sets_[i * words_ + w]; bits != 0;) {
      // Id 2 of a word was stored at bit 61, which has 2 zeros before it, so the leading zeros are
      // the id within the word.
      const auto lead = static_cast<std::size_t>(std::countl_zero(bits));
      ids.push_back(static_cast<std::uint32_t>(w * WordBits + lead));
      bits &= ~(Word{1} << (WordBits - 1 - lead));
    }
  }
  return ids;
}

std::string MaximalCliqueList::Text(std::size_t i) const {
  return graph::FormatClique(Members(i));
}

// Picks the width as the MaximalCliqueList constructor does, so the observer hears the moves of
// that listing. For no nodes or more than 256 it hears nothing.
void WatchExactSearch(const IdGraph& graph, ExactObserver& observer) {
  switch ((graph.names.size() + WordBits - 1) / WordBits) {
    case 1:
      Lister<1, ExactObserver>(graph, &observer).Run();
      break;
    case 2:
      Lister<2, ExactObserver>(graph, &observer).Run();
      break;
    case 3:
      Lister<3, ExactObserver>(graph, &observer).Run();
      break;
    case 4:
      Lister<4, ExactObserver>(graph, &observer).Run();
      break;
    default:
      break;
  }
}

std::vector<bool> MissingFromList(const MaximalCliqueList& cliques,
                                  const graph::FoundCliqueList& found) {
  // Whole id vectors are compared, so both sides must be in the same order; MemberIds gives
  // ascending ids. Equal entries collapse into one, and an entry that yields no ids matches no
  // clique.
  std::set<std::vector<std::uint32_t>> listed;
  for (auto& ids : EntryMemberIds(cliques.Names(), found)) {
    if (ids) listed.insert(std::move(*ids));
  }
  std::vector<bool> missing;
  missing.reserve(cliques.Count());
  for (std::size_t i = 0; i < cliques.Count(); ++i)
    missing.push_back(!listed.contains(cliques.MemberIds(i)));
  return missing;
}

std::vector<bool> MissingFromList(const MaximalCliqueList& cliques,
                                  const platform::TextList& found) {
  return MissingFromList(cliques, graph::FoundCliqueList(found));
}

}  // namespace cliques
