// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "cliques/ExactCliques.h"
#include "cliques/ExactRecording.h"
#include "graph/CurrentGraph.h"
#include "graph/NodeLinks.h"
#include "klikan/CliqueCheckWindow.h"
#include "klikan/ExactCliqueRows.h"
#include "klikan/ExactReplayWindow.h"
#include "klikan/ExactSolutionWindow.h"
#include "support/OddGraphs.h"
#include "support/Stores.h"
#include "support/Views.h"

namespace {

// Checks that the links, the exact graph, the exact solution window, the replay and the clique
// check agree on one reading of the current graph, and that this reading is kept until a graph
// change is announced. Cases() supplies named stores, among them a list of 255 edges and one with
// an outdated edge count. A test puts a store into testsupport::Views, announces
// graph::Change::Graph and only then asks for readings or opens windows, because the announcement
// is what makes a changed store count.
struct Case {
  std::string name;
  graph::AnalysisStore store;
};

// 255 distinct edges among 24 nodes: all of K23's 253 and two to the 24th.
graph::AnalysisStore FullEdgeList() {
  graph::AnalysisStore store;
  for (int i = 0; i < 24; ++i) store.NodeList.Add(std::to_string(i));
  for (int a = 0; a < 23; ++a) {
    // Starting at a + 1 leaves out loops and reversed duplicates, which gives 23 * 22 / 2 = 253
    // edges: 22 from node 0, one from node 21 and none from node 22.
    for (int b = a + 1; b < 23; ++b)
      store.EdgeList.Add(std::to_string(a) + "-" + std::to_string(b));
  }
  store.EdgeList.Add("23-0");
  store.EdgeList.Add("23-1");
  return store;
}

// The count cached from before two edges were added.
graph::AnalysisStore StaleCount() {
  graph::AnalysisStore store = testsupport::StoreOf({"a", "b", "c"}, {"a-b", "b-c", "c-a"});
  // Set after the three edges are in the list, so the two disagree: a reader that trusted the
  // count would stop after a-b.
  store.EdgeCount = 1;
  return store;
}

std::vector<Case> Cases() {
  std::vector<Case> cases{{"255 edges", FullEdgeList()}, {"stale count", StaleCount()}};
  // The seed goes into the name, so a failure message tells which graph to build again.
  for (std::uint32_t seed = 0; seed < 24; ++seed)
    cases.push_back({"odd graph " + std::to_string(seed), testsupport::OddGraph(seed)});
  return cases;
}

// Flattens the links for one comparison. The size ahead of each node's neighbours keeps the
// borders between nodes: {1}, {0, 2}, {1} becomes 1 1 2 0 2 1 1, and the same ends split
// differently would not compare equal.
std::vector<std::uint32_t> AllNeighbours(const graph::NodeLinks& links) {
  std::vector<std::uint32_t> all;
  for (std::uint32_t node = 0; node < links.NodeCount(); ++node) {
    all.push_back(static_cast<std::uint32_t>(links.Neighbours(node).size()));
    for (const std::uint32_t end : links.Neighbours(node)) all.push_back(end);
  }
  return all;
}

// The reading every answer about the graph takes: the edges as the search,
// refreshing its count first, reads them.
TEST(GraphReadOnce, EveryViewAnswersFromTheCurrentGraphsOneReading) {
  for (Case& c : Cases()) {
    testsupport::Views views;
    views.store = c.store;
    views.current.Announce(graph::Change::Graph);
    const graph::NodeLinks& links = views.current.Links();
    // The expected side works on a copy, so refreshing its count leaves c.store as the case built
    // it.
    graph::AnalysisStore searched = c.store;
    searched.RefreshCounts();
    EXPECT_EQ(AllNeighbours(links), AllNeighbours(graph::NodeLinks(
                                        searched.NodeList, searched.EdgeList, searched.EdgeCount)))
        << c.name;
    const cliques::MaximalCliqueList listing(views.current.ExactGraph());

    klikan::ExactSolutionWindow exact(views.Context());
    exact.show();
    exact.Refresh();
    // A graph without edges is expected to show no rows, even where the listing itself holds
    // entries.
    const int rows = listing.Count() > 0 && views.current.ExactGraph().edgeCount > 0
                         ? static_cast<int>(listing.Count())
                         : 0;
    EXPECT_EQ(exact.CliqueRows->rowCount(), rows) << c.name;

    klikan::ExactReplayWindow replay(views.Context());
    EXPECT_EQ(replay.Recording().Calls(),
              cliques::RecordExactSearch(views.current.ExactGraph()).Calls())
        << c.name;
    // Reading the graph again is left to its next change.
    EXPECT_EQ(&views.current.Links(), &links) << c.name;
  }
}

TEST(GraphReadOnce, TheReadingsAreKeptUntilTheGraphChanges) {
  testsupport::Views views;
  views.store = testsupport::StoreOf({"a", "b", "c"}, {"a-b"});
  views.current.Announce(graph::Change::Graph);
  EXPECT_EQ(views.current.ExactGraph().edgeCount, 1U);
  views.current.Announce(graph::Change::Picture | graph::Change::FoundList);
  // No Change::Graph follows yet, so the next check must still see one edge; the announcement
  // after it brings the second.
  views.store.EdgeList.Add("b-c");
  EXPECT_EQ(views.current.ExactGraph().edgeCount, 1U);
  views.current.Announce(graph::Change::Graph);
  EXPECT_EQ(views.current.ExactGraph().edgeCount, 2U);
  // Node 2 is c, whose sole edge is the added b-c, so the links were renewed along with the exact
  // graph.
  EXPECT_EQ(views.current.Links().Neighbours(2).size(), 1U);
}

// The count cached before two edges came says 1; every view reads all three.
TEST(GraphReadOnce, AStaleCountChangesNoViewsReading) {
  testsupport::Views views;
  views.store = StaleCount();
  views.current.Announce(graph::Change::Graph);
  EXPECT_EQ(views.current.EdgesRead(), 3U);
  EXPECT_EQ(views.current.ExactGraph().edgeCount, 3U);

  klikan::ExactSolutionWindow exact(views.Context());
  exact.show();
  exact.Refresh();
  // A triangle has exactly one maximal clique. The assertion stops the test before row 0 of an
  // empty list would be read.
  ASSERT_EQ(exact.CliqueRows->rowCount(), 1);
  EXPECT_EQ(exact.CliqueRows->index(0).data().toString(), QStringLiteral("(a-b-c)"));

  klikan::CliqueCheckWindow check(views.Context());
  check.show();
  check.StartOver();
  QTest::keyClicks(check.NodesEdit, QStringLiteral("a b c"));
  EXPECT_EQ(check.CliqueLabel->text(),
            QStringLiteral("Eine Clique: je zwei der Knoten sind verbunden."));
  EXPECT_EQ(views.store.EdgeCount, 1) << "the store stays untouched";
}

}  // namespace
