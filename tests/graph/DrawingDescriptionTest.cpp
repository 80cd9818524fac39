// SPDX-License-Identifier: MIT
#include "graph/DrawingDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using graph::Choice;
using graph::DescribeDrawing;
using platform::TextList;

// Checks the German text that DescribeDrawing makes from a node list, an edge list and an optional
// Choice. A table of cases runs through one loop, with AsIs handing names through unchanged so
// that the expected text shows them as listed. A second test passes a function that alters the
// names and looks for its mark on them.
std::string AsIs(const std::string& text) {
  return text;
}

// The colour is arbitrary, as no expected sentence mentions it.
const platform::MarkStyle AnyStyle{{30, 140, 30}};

struct Case {
  const char* what;
  TextList nodes;
  TextList edges;
  // No value becomes a null pointer in the call, while Choice{} is a real choice that marks
  // nothing. Neither may add "Markiert".
  std::optional<Choice> marked;
  std::string said;
};

TEST(DrawingDescription, SaysTheNodesTheEdgesAndWhatIsMarked) {
  const TextList nodes{"0", "1", "3", "4", "5"};
  // Nodes 0, 1, 3 and 4 are joined pairwise by six of these edges; 5 hangs on 4 alone.
  const TextList edges{"0-1", "0-3", "1-3", "0-4", "1-4", "3-4", "4-5"};
  const std::vector<Case> cases{
      {"nothing", {}, {}, std::nullopt, "Keine Knoten. Keine Kanten."},
      {"one of each", {"7"}, {"7-7"}, std::nullopt, "1 Knoten: 7. 1 Kante: 7-7."},
      {"nodes alone", {"a", "b"}, {}, Choice{}, "2 Knoten: a, b. Keine Kanten."},
      {"a clique marked", nodes, edges,
       Choice{nullptr, {{TextList{"0", "1", "3", "4"}, AnyStyle}}, {}},
       "5 Knoten: 0, 1, 3, 4, 5. 7 Kanten: 0-1, 0-3, 1-3, 0-4, 1-4, 3-4, 4-5. "
       "Markiert: Clique 0-1-3-4."},
      {"a clique and a candidate that misses an edge", nodes, edges,
       Choice{nullptr,
              {{TextList{"0", "1"}, AnyStyle}, {TextList{"5"}, AnyStyle}},
              {{"5", "0", {220, 0, 0}}}},
       "5 Knoten: 0, 1, 3, 4, 5. 7 Kanten: 0-1, 0-3, 1-3, 0-4, 1-4, 3-4, 4-5. "
       "Markiert: Clique 0-1; Knoten 5; fehlende Kante 5-0."},
      {"a set that lacks edges is no clique", nodes, edges,
       Choice{nullptr,
              {{TextList{"3", "4", "5"}, AnyStyle}},
              {{"3", "5", {210, 0, 0}}, {"4", "5", {210, 0, 0}}}},
       "5 Knoten: 0, 1, 3, 4, 5. 7 Kanten: 0-1, 0-3, 1-3, 0-4, 1-4, 3-4, 4-5. "
       "Markiert: Knoten 3, 4, 5; fehlende Kanten 3-5, 4-5."},
      {"an empty group says nothing",
       {"0"},
       {},
       Choice{nullptr, {{TextList{}, AnyStyle}}, {}},
       "1 Knoten: 0. Keine Kanten."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeDrawing(c.nodes, c.edges, c.marked ? &*c.marked : nullptr, AsIs), c.said)
        << c.what;
  }
}

TEST(DrawingDescription, SaysEveryNameAsItIsToldTo) {
  const Choice marked{nullptr, {{TextList{"ab"}, AnyStyle}}, {}};
  // An edge name goes through whole: "ab-cd" becomes "<ab-cd>", not "<ab>-<cd>".
  const auto quoted = [](const std::string& text) { return "<" + text + ">"; };
  EXPECT_EQ(DescribeDrawing({"ab"}, {"ab-cd"}, &marked, quoted),
            "1 Knoten: <ab>. 1 Kante: <ab-cd>. Markiert: Knoten <ab>.");
}

}  // namespace
