// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// The geometry of the grid drawing worked out apart from the program's own,
// to check that a drawing hides nothing.
namespace testsupport {

using Edges = std::vector<std::pair<int, int>>;

struct Point {
  double x;
  double y;
};

inline Point Centre(int position) {
  return {71.0 + 101.0 * (position % 5), 60.0 + 90.0 * (position / 5)};
}

inline int Sign(int a, int b) {
  return (a < b) - (a > b);
}

// The line of an edge by the drawing rule: each end 30 pixels towards the other
// on every axis on which rows or columns differ.
inline std::pair<Point, Point> Line(int p1, int p2) {
  const int dx = 30 * Sign(p1 % 5, p2 % 5);
  const int dy = 30 * Sign(p1 / 5, p2 / 5);
  const Point a = Centre(p1);
  const Point b = Centre(p2);
  return {{a.x + dx, a.y + dy}, {b.x - dx, b.y - dy}};
}

inline double Distance(std::pair<Point, Point> line, Point q) {
  const auto [a, b] = line;
  const double vx = b.x - a.x;
  const double vy = b.y - a.y;
  const double t =
      std::clamp(((q.x - a.x) * vx + (q.y - a.y) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(a.x + t * vx - q.x, a.y + t * vy - q.y);
}

// What hides part of the drawing: an edge through a disc it does not end at.
inline std::vector<std::string> HiddenEdges(const std::vector<int>& positions, const Edges& edges) {
  std::vector<std::string> faults;
  for (const auto& [a, b] : edges) {
    const auto line =
        Line(positions[static_cast<std::size_t>(a)], positions[static_cast<std::size_t>(b)]);
    for (std::size_t node = 0; node < positions.size(); ++node) {
      if (static_cast<int>(node) == a || static_cast<int>(node) == b) continue;
      if (Distance(line, Centre(positions[node])) < 30.0)
        faults.push_back(std::to_string(a) + "-" + std::to_string(b) + " through " +
                         std::to_string(node));
    }
  }
  return faults;
}

}  // namespace testsupport
