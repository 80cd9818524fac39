// SPDX-License-Identifier: MIT
#include "cliques/FoundEntries.h"

#include <gtest/gtest.h>

#include <memory>

#include "cliques/IdGraph.h"

namespace {

using platform::TextList;

TEST(FoundEntries, EachEntryIsJudgedOnTheGraphAsItIsNow) {
  // A triangle 0-1-2 and the edge 2-3; "B" and "b" two nodes, joined to 3 by "3-b".
  const TextList nodes{"0", "1", "2", "3", "B", "b"};
  const TextList edges{"0-1", "0-2", "1-2", "2-3", "3-b"};
  const cliques::IdGraph graph = cliques::ReadIdGraph(nodes, edges, edges.Count());
  const graph::FoundCliqueList found{"(0-1-2)", "(1-2-3)", "(2-3)", "(2)",   "(7-2)",
                                     "(2-1-0)", "(0-0-1)", "(3-B)", "(3-b)", "()"};
  EXPECT_EQ(cliques::CliquesOfGraph(graph, found),
            (std::vector<bool>{true, false, true, true, false, true, true, true, true, false}));
}

TEST(FoundEntries, AnEntryMadeBySearchIsReadByTheNamesItWasMadeOf) {
  // "a-b" is one name: the text (x-a-b) alone would read as three nodes.
  const TextList nodes{"x", "a-b", "a", "b"};
  const TextList edges{"x-a-b"};
  const cliques::IdGraph graph = cliques::ReadIdGraph(nodes, edges, edges.Count());
  graph::FoundCliqueList found;
  found.Add("(x-a-b)", std::make_shared<const TextList>(nodes), {0, 1});
  found.Add("(x-a-b)");
  EXPECT_EQ(cliques::CliquesOfGraph(graph, found), (std::vector<bool>{true, false}));
}

}  // namespace
