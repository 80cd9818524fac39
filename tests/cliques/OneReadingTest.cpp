// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "cliques/CliqueDecision.h"
#include "cliques/CliqueList.h"
#include "cliques/CliqueSearch.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "support/ReadingCases.h"
#include "support/RecordingProgress.h"
#include "support/Stores.h"

namespace {

using NamePairs = std::set<std::pair<std::string, std::string>>;

std::pair<std::string, std::string> Pair(const std::string& a, const std::string& b) {
  // minmax returns references to a and b, and the conversion to the return type copies the
  // strings. Ordering the two names makes 2-7 and 7-2 the same entry in a set.
  return std::minmax(a, b);
}

NamePairs JoinedIn(const cliques::IdGraph& graph) {
  NamePairs joined;
  for (std::size_t a = 0; a < graph.names.size(); ++a) {
    // Starting b after a visits each pair of nodes once and leaves out a node paired with itself.
    for (std::size_t b = a + 1; b < graph.names.size(); ++b) {
      if (graph.neighbours[a].Has(b)) joined.insert(Pair(graph.names[a], graph.names[b]));
    }
  }
  return joined;
}

// The exact listing reads the graph the greedy search reads: each clique the
// search records is joined pair by pair, and both find the same largest size.
TEST(OneReading, ExactListingAndGreedySearchAnswerAboutTheSameGraph) {
  for (const testsupport::ReadingCase& c : testsupport::ReadingCases()) {
    const cliques::IdGraph graph = cliques::ReadIdGraph(c.nodes, c.edges, c.edges.Count());
    NamePairs expected;
    for (const auto& [a, b] : c.joined) expected.insert(Pair(a, b));
    EXPECT_EQ(JoinedIn(graph), expected) << c.name;
    // A set of name pairs would hide an edge counted twice, so the count is compared separately.
    EXPECT_EQ(graph.edgeCount, c.joined.size()) << c.name;
    EXPECT_EQ(graph.likeNames, c.likeNames) << c.name;
    const cliques::MaximalCliqueList listing(graph);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < listing.Count(); ++i) texts.push_back(listing.Text(i));
    EXPECT_EQ(texts, c.maximalCliques) << c.name;

    // The search writes its cliques into the store, so each case gets a fresh one.
    graph::AnalysisStore store = testsupport::StoreOf(c.nodes, c.edges);
    testsupport::RecordingProgress progress;
    cliques::RunCliqueSearch(store, progress);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_GT(store.CliqueList.Count(), 0U) << c.name;
    for (const std::string& found : store.CliqueList) {
      const platform::TextList members = cliques::CliqueMembers(found);
      for (std::size_t a = 0; a < members.Count(); ++a) {
        for (std::size_t b = a + 1; b < members.Count(); ++b) {
          // expected holds ordered pairs, so the members have to go through Pair as well, whatever
          // order the search took them in.
          EXPECT_TRUE(expected.contains(Pair(members[a], members[b]))) << c.name << ": " << found;
        }
      }
    }
    // The greedy search can miss the largest clique of a graph, so equal sizes are a property of
    // these reading cases and not of graphs in general. A new case has to keep to that.
    EXPECT_EQ(cliques::MaximumCliqueSize(store.CliqueList, progress), listing.LargestSize())
        << c.name;
  }
}

}  // namespace
