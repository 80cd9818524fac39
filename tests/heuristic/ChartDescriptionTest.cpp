// SPDX-License-Identifier: MIT
#include "heuristic/ChartDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using heuristic::DescribeVisitChart;
using heuristic::ExpectedVisits;
using platform::TextList;

std::string AsIs(const std::string& text) {
  return text;
}

struct Case {
  const char* what;
  TextList names;
  TextList counts;
  std::int32_t steps;
  std::optional<ExpectedVisits> expected;
  std::string said;
};

TEST(ChartDescription, SaysEachCountTheHighestAndTheExpectedValuesWhenShown) {
  const std::vector<Case> cases{
      {"counts", {"0", "1", "2"}, {"23", "31", "12"}, 100, std::nullopt,
       "Besuche nach 100 Schritten: Knoten 0: 23, Knoten 1: 31, Knoten 2: 12. "
       "Am häufigsten: Knoten 1."},
      {"the first of equal highest", {"a", "b"}, {"4", "4"}, 1, std::nullopt,
       "Besuche nach 1 Schritt: Knoten a: 4, Knoten b: 4. Am häufigsten: Knoten a."},
      {"expected values", {"0", "1"}, {"130", "70"}, 100,
       ExpectedVisits{{1.25, 0.755}, {0, 1}},
       "Besuche nach 100 Schritten: Knoten 0: 130 (erwartet 125,0), "
       "Knoten 1: 70 (erwartet 75,5). Am häufigsten: Knoten 0."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeVisitChart(c.names, c.counts, c.steps, c.expected ? &*c.expected : nullptr,
                                 AsIs),
              c.said)
        << c.what;
  }
}

}  // namespace
