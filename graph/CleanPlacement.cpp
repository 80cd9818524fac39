// SPDX-License-Identifier: MIT
#include "CleanPlacement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "EdgeLine.h"
#include "Grid.h"

namespace graph {

namespace {

// Searches by backtracking for grid positions where no edge runs through another node's disc or
// along another edge. ReadablePlacement starts the search; it places one node at a time, tries
// free positions in order of score and takes back a choice that leads nowhere. Each trial is
// checked against two tables, built once from the grid's own geometry by EdgeCrossesDisc and
// EdgesOverlap, so a check is mostly bit tests. Sets of positions are 16-bit masks, so
// PositionCount must not exceed 16.
constexpr int Positions = PositionCount;
constexpr int DiscRadius = 30;
// Enough for every generator and formula tried; a graph that needs more is
// drawn as it always was, and the program says so.
constexpr long SearchSteps = 50000;

// Built on the first call and then kept: the geometry depends on the grid alone, not on the graph
// being placed, which is why the tables below can be kept too.
const GraphStore& GridOnly() {
  static const GraphStore store = [] {
    GraphStore grid;
    BuildGrid(grid);
    return grid;
  }();
  return store;
}

// Twice the signed area of the triangle a, b, c.
long long Cross(GridPoint a, GridPoint b, GridPoint c) {
  return static_cast<long long>(b.x - a.x) * (c.y - a.y) -
         static_cast<long long>(b.y - a.y) * (c.x - a.x);
}

// Dot product of the ways from a to b and from a to c. With c equal to b it is the squared length
// of a to b.
long long Dot(GridPoint a, GridPoint b, GridPoint c) {
  return static_cast<long long>(b.x - a.x) * (c.x - a.x) +
         static_cast<long long>(b.y - a.y) * (c.y - a.y);
}

// Whether the segment from a to b comes nearer than the radius to the centre.
bool SegmentNear(GridPoint a, GridPoint b, GridPoint centre) {
  const long long length = Dot(a, b, b);
  const long long along = Dot(a, b, centre);
  const long long radius = static_cast<long long>(DiscRadius) * DiscRadius;
  // The foot of the perpendicular lies before a, so a itself is the nearest point. A segment of no
  // length also ends here, since along is then 0.
  if (along <= 0) return Dot(a, centre, centre) < radius;
  if (along >= length) return Dot(b, centre, centre) < radius;
  const long long cross = Cross(a, b, centre);
  // The distance is cross divided by the segment's length; both sides are squared to stay in whole
  // numbers. For a segment 100 long and a centre 20 off it, 2000 * 2000 is below 900 * 10000, so
  // it is near. At exactly 30 off the sides are equal and it is not.
  return cross * cross < radius * length;
}

// For each pair of positions, the positions whose disc its line runs through.
using Masks = std::array<std::array<std::uint16_t, Positions>, Positions>;

const Masks& CrossedDiscs() {
  static const Masks masks = [] {
    Masks made{};
    for (int from = 0; from < Positions; ++from) {
      for (int to = 0; to < Positions; ++to) {
        // The diagonal stays 0, so an edge from a node to itself blocks nothing.
        if (from == to) continue;
        for (int disc = 0; disc < Positions; ++disc) {
          if (disc != from && disc != to && EdgeCrossesDisc(from, to, disc))
            made[from][to] |= static_cast<std::uint16_t>(1U << disc);
        }
      }
    }
    return made;
  }();
  return masks;
}

// For each pair of lines between positions, whether they lie on top of each other.
using Overlaps = std::array<std::array<std::array<std::uint16_t, Positions>, Positions>, Positions>;

const Overlaps& LinesOnTop() {
  static const Overlaps overlaps = [] {
    Overlaps made{};
    for (int a = 0; a < Positions; ++a) {
      for (int b = 0; b < Positions; ++b) {
        for (int c = 0; c < Positions; ++c) {
          for (int d = 0; d < Positions; ++d) {
            if (a != b && c != d && EdgesOverlap({a, b}, {c, d}))
              made[a][b][c] |= static_cast<std::uint16_t>(1U << d);
          }
        }
      }
    }
    return made;
  }();
  return overlaps;
}

// Holds the edges by reference, so they must outlive the search. position_ has -1 for a node not
// placed yet, and used_ has the bit of each taken position; Place changes both together. Run is
// meant for one call, as a success leaves them filled.
class Search {
 public:
  Search(int nodes, const std::vector<std::pair<int, int>>& edges)
      : edges_(edges),
        neighbours_(static_cast<std::size_t>(nodes)),
        position_(static_cast<std::size_t>(nodes), -1) {
    for (const auto& [a, b] : edges) {
      neighbours_[static_cast<std::size_t>(a)].push_back(b);
      neighbours_[static_cast<std::size_t>(b)].push_back(a);
    }
    order_.resize(static_cast<std::size_t>(nodes));
    std::iota(order_.begin(), order_.end(), 0);
    // The busiest nodes first, where the fewest places are left for them.
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
      return neighbours_[static_cast<std::size_t>(a)].size() >
             neighbours_[static_cast<std::size_t>(b)].size();
    });
  }

  bool Run() { return Place(0); }
  const std::vector<int>& Positions() const { return position_; }

 private:
  bool Place(std::size_t depth) {
    if (depth == order_.size()) return true;
    const int node = order_[depth];
    // Tries each free position and goes one node deeper. Success returns before the undoing, so
    // position_ keeps the full answer; on failure both fields are restored first, also when the
    // steps have run out.
    for (const int place : Candidates(node)) {
      if (++steps_ > SearchSteps) return false;
      if (!Fits(node, place)) continue;
      position_[static_cast<std::size_t>(node)] = place;
      used_ |= static_cast<std::uint16_t>(1U << place);
      if (Place(depth + 1)) return true;
      used_ &= static_cast<std::uint16_t>(~(1U << place));
      position_[static_cast<std::size_t>(node)] = -1;
      if (steps_ > SearchSteps) return false;
    }
    return false;
  }

  // The free positions, nearest to the node's neighbours placed so far first;
  // the first node goes to the middle.
  std::vector<int> Candidates(int node) const {
    std::vector<std::pair<int, int>> scored;
    for (int place = 0; place < graph::PositionCount; ++place) {
      if ((used_ >> place) & 1U) continue;
      int distance = 0;
      for (const int other : neighbours_[static_cast<std::size_t>(node)]) {
        const int at = position_[static_cast<std::size_t>(other)];
        if (at >= 0) distance += std::abs(at % 5 - place % 5) + std::abs(at / 5 - place / 5);
      }
      const int fromMiddle = std::abs(place % 5 - 2) + std::abs(place / 5 - 1);
      // On three rows of five, fromMiddle is at most 3, so the factor 8 lets it decide only
      // between equal distances. With one neighbour at 7, places 6 and 8 both score 9, and the
      // lower number goes first.
      scored.emplace_back(distance * 8 + fromMiddle, place);
    }
    std::stable_sort(scored.begin(), scored.end());
    std::vector<int> places;
    for (const auto& [score, place] : scored) places.push_back(place);
    return places;
  }

  bool Fits(int node, int place) const {
    const Masks& crossed = CrossedDiscs();
    const Overlaps& onTop = LinesOnTop();
    const auto occupied = static_cast<std::uint16_t>(used_ | (1U << place));
    for (const auto& [a, b] : edges_) {
      const int pa = position_[static_cast<std::size_t>(a)];
      const int pb = position_[static_cast<std::size_t>(b)];
      // The new disc must not lie on a line already drawn. The node itself is still at -1, so its
      // own edges are passed over here.
      if (pa >= 0 && pb >= 0 && ((crossed[pa][pb] >> place) & 1U)) return false;
    }
    for (const int other : neighbours_[static_cast<std::size_t>(node)]) {
      const int at = position_[static_cast<std::size_t>(other)];
      if (at < 0) continue;
      // The reverse check: a new line to a placed neighbour must miss the occupied discs. The
      // table leaves out a line's own two ends, so they do not count against it.
      if (crossed[place][at] & occupied) return false;
      for (const auto& [a, b] : edges_) {
        const int pa = position_[static_cast<std::size_t>(a)];
        const int pb = position_[static_cast<std::size_t>(b)];
        if (pa >= 0 && pb >= 0 && ((onTop[place][at][pa] >> pb) & 1U)) return false;
      }
    }
    return true;
  }

  const std::vector<std::pair<int, int>>& edges_;
  std::vector<std::vector<int>> neighbours_;
  std::vector<int> order_;
  std::vector<int> position_;
  std::uint16_t used_ = 0;
  long steps_ = 0;
};

}  // namespace

bool EdgeCrossesDisc(int from, int to, int disc) {
  const EdgeLine line = DrawnEdgeLine(GridOnly(), from, to);
  return SegmentNear(line.from, line.to, GridPointOf(GridOnly(), disc));
}

bool EdgesOverlap(std::pair<int, int> first, std::pair<int, int> second) {
  const EdgeLine a = DrawnEdgeLine(GridOnly(), first.first, first.second);
  const EdgeLine b = DrawnEdgeLine(GridOnly(), second.first, second.second);
  // Both ends of the second line must lie on the endless line through the first.
  if (Cross(a.from, a.to, b.from) != 0 || Cross(a.from, a.to, b.to) != 0) return false;
  // On one line: they overlap where their stretches along it share more than a point.
  const long long length = Dot(a.from, a.to, a.to);
  const long long s = Dot(a.from, a.to, b.from);
  const long long t = Dot(a.from, a.to, b.to);
  return std::max(0LL, std::min(s, t)) < std::min(length, std::max(s, t));
}

Placement ReadablePlacement(int nodes, const std::vector<std::pair<int, int>>& edges) {
  Search search(nodes, edges);
  // No nodes at all succeeds at once with an empty list. More nodes than positions cannot succeed,
  // and then, as after too many steps, node i simply gets position i.
  if (search.Run()) return {search.Positions(), true};
  Placement fallback;
  fallback.positions.resize(static_cast<std::size_t>(nodes));
  std::iota(fallback.positions.begin(), fallback.positions.end(), 0);
  return fallback;
}

}  // namespace graph
