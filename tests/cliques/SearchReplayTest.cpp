// SPDX-License-Identifier: MIT
#include "cliques/SearchReplay.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cliques/CliqueSearch.h"
#include "graph/ExampleGraphs.h"
#include "support/RecordingProgress.h"
#include "support/Stores.h"

namespace {

using cliques::SearchReplay;
using graph::AnalysisStore;
using graph::TextList;
using testsupport::StoreOf;

AnalysisStore ExampleStore(const graph::ExampleGraph& example) {
  AnalysisStore store;
  graph::AppendExampleGraph(store, example);
  return store;
}

// Plays the recording to its end and returns the recorded texts. On the way it checks that the
// replay's running count arrives at the recording's total. EXPECT is needed for that, since ASSERT
// cannot be used in a function that returns a value.
std::vector<std::string> RecordedAtEnd(const AnalysisStore& store) {
  SearchReplay replay(cliques::RecordSearch(store));
  replay.ToEnd();
  EXPECT_EQ(replay.RecordedSoFar(), replay.Recording().RecordedCount());
  return replay.Recording().Recorded();
}

// Takes the store by value because the search writes its cliques into it; the caller's graph stays
// unchanged.
std::vector<std::string> RecordedByBerechnen(AnalysisStore store) {
  testsupport::RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  return store.CliqueList.Lines();
}

// Keeps a full copy of every step the search reports.
struct CopyingObserver : cliques::SearchObserver {
  // Owns its lists, so the steps can be compared after the search is over. The defaulted
  // comparison goes field by field and lets whole vectors of steps be compared.
  struct Step {
    std::vector<std::uint32_t> clique, candidates;
    std::size_t next;
    bool adjacentToAll;
    friend bool operator==(const Step&, const Step&) = default;
  };
  void CandidateTested(std::span<const std::uint32_t> clique,
                       std::span<const std::uint32_t> candidates, std::size_t next,
                       bool adjacentToAll) override {
    // The spans only view the search's own lists, so their contents are copied here, before the
    // search goes on and changes them.
    steps.push_back({{clique.begin(), clique.end()},
                     {candidates.begin(), candidates.end()},
                     next,
                     adjacentToAll});
  }
  std::vector<Step> steps;
};

// Brings a recording into the form the observer collects. A recorded step does not hand out its
// lists itself; the recording looks them up for it.
std::vector<CopyingObserver::Step> StepsOf(const cliques::SearchRecording& recording) {
  std::vector<CopyingObserver::Step> steps;
  for (const cliques::SearchStep& step : recording.Steps()) {
    const auto clique = recording.Clique(step);
    const auto candidates = recording.Candidates(step);
    steps.push_back({{clique.begin(), clique.end()},
                     {candidates.begin(), candidates.end()},
                     step.next,
                     step.adjacentToAll});
  }
  return steps;
}

// ids are positions in nodes, which must be the recording's own list: nodes without an edge are
// missing there, so positions in the store's list can differ. Ids 0, 1 and 2 of example graph 2
// give "0 1 2".
std::string Names(const TextList& nodes, std::span<const std::uint32_t> ids) {
  std::string names;
  for (const std::uint32_t id : ids) names += (names.empty() ? "" : " ") + nodes[id];
  return names;
}

TEST(SearchReplay, RunToTheEndRecordsTheTextsOfTheExampleGraphs) {
  // The round of node 0 goes from (0-1-3-4) through (0-1-3) to (0-1), because rejected candidates
  // remain in B until only two members are left. In example graph 2 the same round stops after
  // (0-1-3-4), since B is empty by then.
  EXPECT_EQ(RecordedAtEnd(ExampleStore(graph::ExampleGraph1())),
            (std::vector<std::string>{"(0-1-3-4)", "(0-1-3)", "(0-1)", "(1-0-3-4)", "(1-0-3)",
                                      "(1-0)", "(2-4-5)", "(2-4)", "(3-0-1-4)", "(3-0-1)", "(3-0)",
                                      "(4-0-1-3)", "(4-0-1)", "(4-0)", "(5-2-4)", "(5-2)", "(6-7)",
                                      "(7-4)", "(8-5)"}));
  EXPECT_EQ(
      RecordedAtEnd(ExampleStore(graph::ExampleGraph2())),
      (std::vector<std::string>{"(0-1-2)", "(0-1-3-4)", "(1-0-2)", "(1-0-3-4)", "(2-0-1)", "(2-0)",
                                "(3-0-1-4)", "(3-0-1)", "(3-0)", "(4-0-1-3)", "(4-0-1)", "(4-0)"}));
}

TEST(SearchReplay, RunToTheEndRecordsWhatBerechnenRecordsAndKeepsEveryStep) {
  // Built by hand: a node without edges, a loop, a repeated name, an edge to
  // no node, and a name whose only copies leave its rounds no candidate.
  std::vector<AnalysisStore> graphs{
      StoreOf({"0", "1", "2", "3", "4", "4", "9"}, {"0-1", "1-2", "0-2", "3-3", "4-0", "2-7"}),
      StoreOf({"5", "5"}, {"5-5"}), StoreOf({}, {})};
  // The fixed seed gives the same 200 graphs on each run with the same library.
  std::mt19937 random(15);
  for (int i = 0; i < 200; ++i) {
    const int nodes = 1 + static_cast<int>(random() % 15);
    AnalysisStore store;
    for (int n = 0; n < nodes; ++n) store.NodeList.Add(std::to_string(n));
    const unsigned percent = random() % 100;
    for (int a = 0; a < nodes; ++a) {
      for (int b = a + 1; b < nodes; ++b) {
        // Each end is chosen by a draw of its own, so the pair 1 and 4 can come out as 1-4 or 4-1,
        // but also as the loop 1-1 or 4-4.
        if (random() % 100 < percent)
          store.EdgeList.Add(std::to_string(random() % 2 ? a : b) + "-" +
                             std::to_string(random() % 2 ? b : a));
      }
    }
    graphs.push_back(store);
  }
  for (const AnalysisStore& store : graphs) {
    SCOPED_TRACE(store.EdgeList.ToText());
    // The texts are compared with those of the plain search, and below also each single step,
    // because equal texts could still come from different steps.
    EXPECT_EQ(RecordedAtEnd(store), RecordedByBerechnen(store));
    // The search needs a store it can write to, and the graphs in the loop are constant.
    AnalysisStore copy = store;
    testsupport::RecordingProgress progress;
    CopyingObserver copied;
    cliques::RunCliqueSearch(copy, progress, copied);
    EXPECT_EQ(StepsOf(cliques::RecordSearch(store)), copied.steps);
  }
  // 9 has no edge and is dropped, and 2-7 joins nothing because there is no node 7. 3 has only its
  // loop and is recorded alone. The name 4 is listed twice and starts two rounds, so (4-0) appears
  // twice.
  EXPECT_EQ(RecordedAtEnd(graphs[0]),
            (std::vector<std::string>{"(0-1-2)", "(0-1)", "(1-0-2)", "(1-0)", "(2-0-1)", "(2-0)",
                                      "(3)", "(4-0)", "(4-0)"}));
}

TEST(SearchReplay, LeavesTheStoreAsItIs) {
  AnalysisStore store = StoreOf({"0", "1", "2"}, {"0-2"});
  // An entry from before shows whether recording clears the store's list or adds to it.
  store.CliqueList.Add("(earlier)");
  const AnalysisStore before = store;
  const cliques::SearchRecording recording = cliques::RecordSearch(store);
  // The recording leaves out node 1, which has no edge, while the store must keep it.
  EXPECT_EQ(recording.Nodes(), (TextList{"0", "2"}));
  EXPECT_EQ(store.NodeList, before.NodeList);
  EXPECT_EQ(store.EdgeList, before.EdgeList);
  EXPECT_EQ(store.CliqueList, before.CliqueList);
}

TEST(SearchReplay, FirstRoundOfExampleGraph2StepByStep) {
  // State at one step: K and B before the candidate is decided on, but recorded counts the texts
  // after the step. So the fourth row still shows 3 and 4 in B and already counts (0-1-2).
  struct Row {
    const char* clique;
    const char* candidates;
    const char* candidate;
    bool adjacentToAll;
    std::size_t recorded;
  };
  const std::vector<Row> expected{
      {"0", "1 2 3 4", "1", true, 0},  {"0 1", "2 3 4", "2", true, 0},
      {"0 1 2", "3 4", "3", false, 0}, {"0 1 2", "3 4", "4", false, 1},
      {"0 1", "3 4", "3", true, 1},    {"0 1 3", "4", "4", true, 2},
  };
  SearchReplay replay(cliques::RecordSearch(ExampleStore(graph::ExampleGraph2())));
  const cliques::SearchRecording& recording = replay.Recording();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // A replay starts before the first step, so Step has to succeed before Current is read.
    ASSERT_TRUE(replay.Step());
    const cliques::SearchStep& step = replay.Current();
    const auto candidates = recording.Candidates(step);
    EXPECT_EQ(recording.Nodes()[step.start], "0");
    EXPECT_EQ(Names(recording.Nodes(), recording.Clique(step)), expected[i].clique);
    EXPECT_EQ(Names(recording.Nodes(), candidates), expected[i].candidates);
    // next is a position in B, which gives the id of a node, which in turn gives its name.
    EXPECT_EQ(recording.Nodes()[candidates[step.next]], expected[i].candidate);
    EXPECT_EQ(step.adjacentToAll, expected[i].adjacentToAll);
    EXPECT_EQ(replay.RecordedSoFar(), expected[i].recorded);
  }
  EXPECT_EQ(replay.RecordedSoFar(), 2U);
  EXPECT_EQ(recording.RecordedText(0), "(0-1-2)");
  EXPECT_EQ(recording.RecordedText(1), "(0-1-3-4)");
  // The round of node 0 has six steps, so the seventh begins the round of node 1.
  ASSERT_TRUE(replay.Step());
  EXPECT_EQ(recording.Nodes()[replay.Current().start], "1");
}

TEST(SearchReplay, NextCliqueStopsRightAfterEachRecordedText) {
  SearchReplay replay(cliques::RecordSearch(ExampleStore(graph::ExampleGraph2())));
  // The position counts the steps already played, so after step 4, which records (0-1-2), it is 4.
  // The last entry equals the step count: the search ends with a recorded clique.
  const std::vector<std::size_t> recordingSteps{4, 6, 10, 12, 16, 18, 22, 23, 24, 28, 29, 30};
  EXPECT_EQ(replay.StepCount(), 30u);
  for (std::size_t i = 0; i < recordingSteps.size(); ++i) {
    ASSERT_TRUE(replay.ToNextClique());
    EXPECT_EQ(replay.Position(), recordingSteps[i]);
    EXPECT_EQ(replay.RecordedSoFar(), i + 1);
  }
  EXPECT_TRUE(replay.AtEnd());
  // At the end, both moves report false and leave the position at 30.
  EXPECT_FALSE(replay.ToNextClique());
  EXPECT_FALSE(replay.Step());
  EXPECT_EQ(replay.Position(), 30u);

  replay.Restart();
  EXPECT_EQ(replay.Position(), 0u);
  EXPECT_EQ(replay.RecordedSoFar(), 0U);
  // From position 2 the next recording step is still step 4, so the jump goes on from the current
  // position and does not count from the start.
  replay.Step();
  replay.Step();
  ASSERT_TRUE(replay.ToNextClique());
  EXPECT_EQ(replay.Position(), 4u);
}

TEST(SearchReplay, GraphWithoutEdgesHasNoStep) {
  // Both nodes are dropped for want of an edge, so there is no round. The replay is at its end
  // from the beginning, and ToEnd also reports false because there is nothing to play.
  SearchReplay replay(cliques::RecordSearch(StoreOf({"0", "1"}, {})));
  EXPECT_EQ(replay.StepCount(), 0u);
  EXPECT_TRUE(replay.AtEnd());
  EXPECT_FALSE(replay.Step());
  EXPECT_FALSE(replay.ToNextClique());
  EXPECT_FALSE(replay.ToEnd());
  EXPECT_EQ(replay.RecordedSoFar(), 0U);
}

}  // namespace
