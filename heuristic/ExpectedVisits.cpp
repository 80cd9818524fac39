// SPDX-License-Identifier: MIT
#include "ExpectedVisits.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace heuristic {

namespace {

using Matrix = std::vector<std::vector<double>>;

// The nodes a walk from start can meet, as a mark per node.
std::vector<bool> Reachable(const WalkNeighbours& neighbours, std::uint32_t start) {
  std::vector<bool> seen(neighbours.NodeCount(), false);
  std::vector<std::uint32_t> open{start};
  seen[start] = true;
  while (!open.empty()) {
    const std::uint32_t node = open.back();
    open.pop_back();
    for (std::uint32_t i = 0; i < neighbours.Count(node); ++i) {
      const std::uint32_t next = neighbours.At(node, i);
      if (!seen[next]) {
        seen[next] = true;
        open.push_back(next);
      }
    }
  }
  return seen;
}

// The chance of a step from node to next; a node without neighbours keeps the walker.
double StepChance(const WalkNeighbours& neighbours, std::uint32_t node, std::uint32_t next) {
  const std::uint32_t k = neighbours.Count(node);
  if (k == 0) return node == next ? 1.0 : 0.0;
  std::uint32_t ways = 0;
  for (std::uint32_t i = 0; i < k; ++i) ways += neighbours.At(node, i) == next ? 1 : 0;
  return static_cast<double>(ways) / k;
}

// Solves a x = b for every column of b, by elimination with the largest pivot.
// The systems here always have one solution.
Matrix Solve(Matrix a, Matrix b) {
  const std::size_t n = a.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row) {
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    }
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (std::size_t row = 0; row < n; ++row) {
      if (row == col || a[row][col] == 0.0) continue;
      const double factor = a[row][col] / a[col][col];
      for (std::size_t j = col; j < n; ++j) a[row][j] -= factor * a[col][j];
      for (std::size_t j = 0; j < b[row].size(); ++j) b[row][j] -= factor * b[col][j];
    }
  }
  for (std::size_t row = 0; row < n; ++row) {
    for (double& value : b[row]) value /= a[row][row];
  }
  return b;
}

// How the walker's time is shared out in the long run, per node of the component.
// Each closed class (nodes that reach each other and nothing else) holds the
// walker for good once entered, in its own steady shares; the other nodes only
// hold it on its way into one of them.
std::vector<double> LongRunStay(const WalkNeighbours& neighbours,
                                const std::vector<std::uint32_t>& component, std::uint32_t start) {
  const std::size_t n = component.size();
  std::vector<std::vector<bool>> reaches;
  for (const std::uint32_t node : component) reaches.push_back(Reachable(neighbours, node));

  std::vector<int> classOf(n, -1);
  std::vector<std::vector<std::size_t>> classes;
  for (std::size_t i = 0; i < n; ++i) {
    bool closed = true;
    for (std::size_t j = 0; j < n; ++j) {
      if (reaches[i][component[j]] && !reaches[j][component[i]]) closed = false;
    }
    if (!closed || classOf[i] >= 0) continue;
    classes.emplace_back();
    for (std::size_t j = 0; j < n; ++j) {
      if (reaches[i][component[j]]) {
        classOf[j] = static_cast<int>(classes.size() - 1);
        classes.back().push_back(j);
      }
    }
  }

  // The chance of ending in each class: certain for the start's own, else
  // from the equations of the passing nodes.
  std::vector<double> entered(classes.size(), 0.0);
  std::size_t startAt = 0;
  while (component[startAt] != start) ++startAt;
  if (classOf[startAt] >= 0) {
    entered[static_cast<std::size_t>(classOf[startAt])] = 1.0;
  } else {
    std::vector<std::size_t> passing;
    std::vector<std::size_t> row(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      if (classOf[i] < 0) {
        row[i] = passing.size();
        passing.push_back(i);
      }
    }
    Matrix a(passing.size(), std::vector<double>(passing.size(), 0.0));
    Matrix b(passing.size(), std::vector<double>(classes.size(), 0.0));
    for (std::size_t r = 0; r < passing.size(); ++r) {
      a[r][r] = 1.0;
      for (std::size_t j = 0; j < n; ++j) {
        const double chance = StepChance(neighbours, component[passing[r]], component[j]);
        if (classOf[j] < 0) {
          a[r][row[j]] -= chance;
        } else {
          b[r][static_cast<std::size_t>(classOf[j])] += chance;
        }
      }
    }
    entered = Solve(std::move(a), std::move(b))[row[startAt]];
  }

  // Within a class the steady shares s satisfy s = s P and add up to 1; the
  // last balance equation follows from the others and gives way to the sum.
  std::vector<double> stay(n, 0.0);
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const std::vector<std::size_t>& members = classes[c];
    const std::size_t m = members.size();
    Matrix a(m, std::vector<double>(m, 0.0));
    Matrix b(m, std::vector<double>(1, 0.0));
    for (std::size_t r = 0; r + 1 < m; ++r) {
      for (std::size_t j = 0; j < m; ++j) {
        a[r][j] = StepChance(neighbours, component[members[j]], component[members[r]]) -
                  (r == j ? 1.0 : 0.0);
      }
    }
    for (std::size_t j = 0; j < m; ++j) a[m - 1][j] = 1.0;
    b[m - 1][0] = 1.0;
    const Matrix steady = Solve(std::move(a), std::move(b));
    for (std::size_t j = 0; j < m; ++j) stay[members[j]] = entered[c] * steady[j][0];
  }
  return stay;
}

}  // namespace

ExpectedVisits ExpectedVisitShares(const WalkNeighbours& neighbours, std::uint32_t start) {
  ExpectedVisits expected;
  expected.shares.assign(neighbours.NodeCount(), 0.0);
  const std::vector<bool> reached = Reachable(neighbours, start);
  for (std::uint32_t node = 0; node < neighbours.NodeCount(); ++node) {
    if (reached[node]) expected.component.push_back(node);
  }
  const std::vector<double> stay = LongRunStay(neighbours, expected.component, start);
  for (std::size_t i = 0; i < expected.component.size(); ++i) {
    const std::uint32_t node = expected.component[i];
    const std::uint32_t k = neighbours.Count(node);
    // Each neighbour gains one, the one moved to (chance 1 / k per entry) one more.
    for (std::uint32_t j = 0; j < k; ++j) {
      expected.shares[neighbours.At(node, j)] += stay[i] * (1.0 + 1.0 / k);
    }
  }
  return expected;
}

}  // namespace heuristic
