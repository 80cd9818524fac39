// SPDX-License-Identifier: MIT
#include "cliques/NodeOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cliques/SearchExplanation.h"
#include "cliques/SearchRecording.h"
#include "support/Stores.h"

namespace {

using graph::AnalysisStore;

// The greedy search written plainly on an adjacency matrix of the names "0" to
// "n - 1", taking its nodes in order: the reference for a reordered search.
std::vector<std::string> PlainGreedy(const std::vector<std::vector<bool>>& joined,
                                     const std::vector<std::size_t>& order) {
  // Nodes without an edge are dropped before the first round, so they neither start a round nor
  // appear as candidates. The others keep their places relative to each other in the given order.
  std::vector<std::size_t> nodes;
  for (const std::size_t node : order) {
    if (std::any_of(joined[node].begin(), joined[node].end(), [](bool b) { return b; }))
      nodes.push_back(node);
  }
  std::vector<std::string> recorded;
  // Each remaining node starts one round, with all the others as candidates in the same order.
  for (const std::size_t start : nodes) {
    std::vector<std::size_t> clique{start};
    std::vector<std::size_t> candidates;
    for (const std::size_t node : nodes) {
      if (node != start) candidates.push_back(node);
    }
    // j is the candidate under test. Those before it were rejected in this pass and stay in the
    // list for the next one.
    std::size_t j = 0;
    while (!candidates.empty()) {
      bool all = true;
      for (const std::size_t member : clique) all = all && joined[candidates[j]][member];
      if (all) {
        clique.push_back(candidates[j]);
        // Erasing moves the next candidate to position j, so j must not advance here; it would
        // skip one.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
      // The pass is over when j has run past the last candidate, whether that one was rejected or
      // has just been erased. The clique is recorded in the order its members joined, so starting
      // at 2 gives texts such as (2-0-1).
      if (j == candidates.size()) {
        std::string text = "(";
        for (std::size_t i = 0; i < clique.size(); ++i)
          text += (i > 0 ? "-" : "") + std::to_string(clique[i]);
        recorded.push_back(text + ")");
        // The member that joined last leaves and does not return to the candidates, so each
        // further pass has less to work with and the round must end. At two members or fewer the
        // candidates are cleared, which ends the loop at once.
        if (clique.size() > 2) {
          clique.pop_back();
        } else {
          candidates.clear();
        }
        j = 0;
      }
    }
  }
  return recorded;
}

TEST(NodeOrder, AnotherOrderRecordsWhatThePlainSearchRecordsOnTheReorderedLists) {
  // Fixed seeds make a failing round repeatable. One generator builds the graphs, the other one
  // shuffles the nodes.
  std::mt19937 generator(24);
  platform::Random random(24);
  for (int round = 0; round < 200; ++round) {
    const std::size_t n = 1 + generator() % 15;
    const unsigned percent = generator() % 100;
    std::vector<std::vector<bool>> joined(n, std::vector<bool>(n, false));
    AnalysisStore store;
    for (std::size_t i = 0; i < n; ++i) store.NodeList.Add(std::to_string(i));
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t b = a + 1; b < n; ++b) {
        // An edge is kept for draws below percent: at 0 the graph has no edge, at 99 nearly all of
        // them.
        if (generator() % 100 >= percent) continue;
        store.EdgeList.Add(std::to_string(a) + "-" + std::to_string(b));
        joined[a][b] = joined[b][a] = true;
      }
    }
    // Node names equal their positions, so the same order serves the recorded search and the
    // matrix search.
    const std::vector<std::size_t> order = cliques::ShuffledOrder(n, random);
    SCOPED_TRACE(store.EdgeList.ToText());
    const cliques::SearchRecording recording = cliques::RecordSearch(store, order);
    EXPECT_EQ(recording.Recorded(), PlainGreedy(joined, order)) << "round " << round;
  }
}

TEST(NodeOrder, ShufflingGivesEveryOrder) {
  platform::Random random(3);
  std::set<std::vector<std::size_t>> seen;
  // Three nodes have six orders, so 600 draws give each about a hundred chances to turn up.
  for (int i = 0; i < 600; ++i) seen.insert(cliques::ShuffledOrder(3, random));
  EXPECT_EQ(seen, (std::set<std::vector<std::size_t>>{
                      {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}));
  EXPECT_EQ(cliques::ListOrder(4), (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(NodeOrder, SomeOrderFindsTheCliqueTheGivenOrderMisses) {
  // Every pass in the given order takes 0 or 1 early and never reaches {2, 3, 4, 5}.
  const AnalysisStore store = testsupport::StoreOf(
      {"0", "1", "2", "3", "4", "5"},
      {"0-2", "0-3", "1-4", "1-5", "2-3", "2-4", "2-5", "3-4", "3-5", "4-5", "0-1"});
  // Starting at 2, for example, the search takes 0 and then 3. 0 keeps 4 and 5 out, so the pass
  // records (2-0-3), and the next one, without 3, records (2-0).
  const cliques::SearchRecording given = cliques::RecordSearch(store);
  // The four nodes of the clique come first, so the first pass collects them before 0 or 1 can get
  // in the way.
  const std::vector<std::size_t> order{2, 3, 4, 5, 0, 1};
  const cliques::SearchRecording reordered = cliques::RecordSearch(store, order);
  EXPECT_EQ(given.LargestRecorded(), 3U);
  EXPECT_EQ(reordered.Recorded().front(), "(2-3-4-5)");
  EXPECT_EQ(cliques::LargerCliqueNote(given, reordered),
            "Diese Reihenfolge findet eine größere Clique: 4 statt 3 Knoten.");
  // The note appears only for a gain: the same order again gives none, and neither does a change
  // from 4 back to 3.
  EXPECT_EQ(cliques::LargerCliqueNote(given, cliques::RecordSearch(store, cliques::ListOrder(6))),
            std::nullopt);
  EXPECT_EQ(cliques::LargerCliqueNote(reordered, given), std::nullopt);
}

}  // namespace
