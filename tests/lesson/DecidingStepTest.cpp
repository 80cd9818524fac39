// SPDX-License-Identifier: MIT
#include "lesson/DecidingStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "cliques/SearchRecording.h"
#include "graph/EditHistory.h"
#include "lesson/GreedyTrap.h"
#include "support/Stores.h"

namespace {

using platform::TextList;

// Shows why the greedy search misses the largest clique of the trap graph, and that the step to
// blame can be found. The trap's edit steps become a store, RecordSearch logs the greedy run on
// it, and FindDecidingStep looks through that log for the loss, given the nodes of a largest
// clique.
graph::AnalysisStore TrapStore() {
  graph::EditHistory history(true);
  history.StartOver(lesson::GreedyTrapSteps());
  const graph::GraphStore& built = history.Present().store;
  return testsupport::StoreOf(built.NodeList, built.EdgeList);
}

// Each member of 3-5-6-7 has a smaller neighbour outside it that is taken first: 3 takes 2, 5
// takes 1, 6 and 7 take 0. From 3 the search thus ends at (3-2), because 2 is not joined to 5, 6
// or 7.
TEST(GreedyTrap, HidesAFourCliqueFromTheGreedySearch) {
  const graph::AnalysisStore store = TrapStore();
  EXPECT_EQ(store.NodeList, (TextList{"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(store.EdgeList, (TextList{"0-6", "0-7", "1-4", "1-5", "2-3", "2-4", "3-5", "3-6", "3-7",
                                      "5-6", "5-7", "6-7"}));
  const cliques::SearchRecording recording = cliques::RecordSearch(store);
  EXPECT_EQ(recording.Recorded(),
            (std::vector<std::string>{"(0-6-7)", "(0-6)", "(1-4)", "(2-3)", "(3-2)", "(4-1)",
                                      "(5-1)", "(6-0-7)", "(6-0)", "(7-0-6)", "(7-0)"}));
  const cliques::MaximalCliqueList exact(
      cliques::ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeList.Count()));
  EXPECT_EQ(exact.LargestSize(), 4U);
  EXPECT_EQ(exact.Text(0), "(3-5-6-7)");
}

TEST(DecidingStep, NamesTheFirstWrongNodeTakenFromAMemberOfTheLargestClique) {
  const cliques::SearchRecording recording = cliques::RecordSearch(TrapStore());
  const std::optional<lesson::DecidingStep> step =
      lesson::FindDecidingStep(recording, TextList{"3", "5", "6", "7"});
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->sentence, "Start bei 3 nimmt zuerst 2 und verliert so 5-6-7.");
  const cliques::SearchStep& shown = recording.Steps()[step->step];
  EXPECT_EQ(recording.Nodes()[shown.start], "3");
  EXPECT_TRUE(shown.adjacentToAll);
  // The step holds a position among its candidates, and the candidate is itself a position in the
  // node list, so the name takes two lookups.
  EXPECT_EQ(recording.Nodes()[recording.Candidates(shown)[shown.next]], "2");
}

// From 0 the search takes 1 and then 2, which already gives three nodes, so nothing was lost.
TEST(DecidingStep, IsNoneWhereTheSearchRecordsACliqueAsLarge) {
  const graph::AnalysisStore store =
      testsupport::StoreOf({"0", "1", "2", "3"}, {"0-1", "0-2", "1-2", "2-3"});
  EXPECT_FALSE(
      lesson::FindDecidingStep(cliques::RecordSearch(store), TextList{"0", "1", "2"}).has_value());
}

}  // namespace
