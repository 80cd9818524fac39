// SPDX-License-Identifier: MIT
#include "ChartDescription.h"

#include <cstdio>

#include "RandomWalk.h"

namespace heuristic {

namespace {

// "21,5": one decimal, as a German reader writes it.
std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string result = text;
  // snprintf takes its decimal sign from the C locale; a comma already there stays as it is.
  for (char& c : result) {
    if (c == '.') c = ',';
  }
  return result;
}

}  // namespace

// Expects visitCounts, and the shares when given, to run parallel to names, since one index reads
// them all.
std::string DescribeVisitChart(const platform::TextList& names,
                               const platform::TextList& visitCounts, std::int32_t steps,
                               const ExpectedVisits* expected,
                               const std::function<std::string(const std::string&)>& said) {
  std::string text =
      "Besuche nach " + std::to_string(steps) + (steps == 1 ? " Schritt" : " Schritten") + ":";
  std::uint64_t highest = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < names.Count(); ++i) {
    const std::uint64_t count = CounterValue(visitCounts[i]);
    // Strictly greater, so of equal counts the first node is named; if every count is 0, that is
    // the first in the list.
    if (count > highest) {
      highest = count;
      first = i;
    }
    text += (i > 0 ? ", Knoten " : " Knoten ") + said(names[i]) + ": " + std::to_string(count);
    // Shares are per step, so a share of 0.25 after 10 steps reads "2,5".
    if (expected != nullptr) text += " (erwartet " + OneDecimal(expected->shares[i] * steps) + ")";
  }
  // A chart is drawn only for a walk, which needs a node.
  return text + ". Am häufigsten: Knoten " + said(names[first]) + ".";
}

}  // namespace heuristic
