// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/TextList.h"

namespace testsupport {

// A graph whose texts try the reading's rules, with the reading written out:
// each node's steps as the walk takes them (NodeList places, an edge's entry
// once per edge) and the pairs of names the exact listing joins.
struct ReadingCase {
  const char* name;
  platform::TextList nodes;
  platform::TextList edges;
  std::vector<std::vector<std::uint32_t>> steps;
  std::vector<std::pair<std::string, std::string>> joined;
  std::vector<std::string> maximalCliques;
  bool likeNames = false;  // two names differ only in letter case
};

inline const std::vector<ReadingCase>& ReadingCases() {
  static const std::vector<ReadingCase> cases{
      // "A-a" names "a", which "A" matches with letter case ignored; "A-b"
      // gives "b" a neighbour named "A", which "a" matches too.
      {"names that differ only in letter case",
       {"A", "a", "b"},
       {"A-a", "A-b"},
       {{0, 2}, {0}, {0}},
       {{"A", "a"}, {"A", "b"}, {"a", "b"}},
       {"(A-a-b)"},
       true},
      {"repeated edges, either way round",
       {"0", "1", "2"},
       {"0-1", "1-0", "0-1", "1-2"},
       {{1, 1, 1}, {0, 0, 0, 2}, {1}},
       {{"0", "1"}, {"1", "2"}},
       {"(0-1)", "(1-2)"}},
      {"loops",
       {"0", "1", "2", "3"},
       {"0-0", "0-1", "1-2", "2-0", "3-3"},
       {{0, 1, 2}, {0, 2}, {1, 0}, {3}},
       {{"0", "1"}, {"0", "2"}, {"1", "2"}},
       {"(0-1-2)", "(3)"}},
      {"ends that are no node",
       {"0", "1", "2"},
       {"0-1", "1-9", "2-x", "2", "-1", "1-2"},
       {{1}, {0, 2}, {1}},
       {{"0", "1"}, {"1", "2"}},
       {"(0-1)", "(1-2)"}},
      // The "a" of "a-c" is matched by "A" too, but no edge of "A" names "a"
      // or the other way round.
      {"letter case on one side, an end in other letters",
       {"b", "A", "a", "c"},
       {"A-b", "a-c", "b-a", "B-a"},
       {{1, 1}, {0}, {3, 0, 0}, {1}},
       {{"b", "A"}, {"b", "a"}, {"A", "c"}, {"a", "c"}},
       {"(b-A)", "(b-a)", "(A-c)", "(a-c)"},
       true},
      {"a name given twice is one node",
       {"0", "1", "0"},
       {"0-1", "1-2"},
       {{1}, {0}, {1}},
       {{"0", "1"}},
       {"(0-1)"}},
  };
  return cases;
}

}  // namespace testsupport
