// SPDX-License-Identifier: MIT
#include "graph/CurrentGraph.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using graph::Change;
using graph::Changes;
using graph::CurrentGraph;

// Collects what is announced for as long as it lives. The callback holds the address of this
// object, so it must not be copied or moved. The subscription is declared after the list, so it is
// set up later and ended earlier than the list it writes to.
struct Heard {
  std::vector<Changes> announcements;
  CurrentGraph::Subscription subscription;

  explicit Heard(CurrentGraph& current)
      : subscription(current.Subscribe([this](Changes what) { announcements.push_back(what); })) {}
};

// Only the addresses of these two matter, as they stand for the owners of a choice. Their values
// are never looked at.
const int OneView = 1;
const int OtherView = 2;

TEST(CurrentGraph, ABatchGoesOutAsOneAnnouncementWhenItEnds) {
  graph::AnalysisStore store;
  CurrentGraph current(store);
  Heard heard(current);
  {
    // The batch ends with its block, and its destructor sends out what was gathered. Nothing may
    // be heard before that.
    const CurrentGraph::Batch batch(current);
    current.Announce(Change::Graph);
    current.Announce(Change::Picture);
    EXPECT_TRUE(heard.announcements.empty());
  }
  ASSERT_EQ(heard.announcements.size(), 1U);
  EXPECT_EQ(heard.announcements[0], Change::Graph | Change::Picture);
}

// A listener reads the graph as the change left it, in the one reading made anew.
TEST(CurrentGraph, AChangeIsMadeAndAnnouncedInOneStep) {
  graph::AnalysisStore store;
  store.NodeList = {"a", "b", "c"};
  store.EdgeList = {"a-b"};
  CurrentGraph current(store);
  // Reads the graph once before the change, so a reading kept from here would show up as 1 in the
  // listener.
  EXPECT_EQ(current.ExactGraph().edgeCount, 1U);
  std::vector<std::size_t> edgesHeard;
  // Has to be kept in a variable, as the listening ends together with the subscription.
  const CurrentGraph::Subscription listening =
      current.Subscribe([&](Changes) { edgesHeard.push_back(current.ExactGraph().edgeCount); });
  current.Change(Change::Graph, [](graph::AnalysisStore& changed) {
    changed.EdgeList.Add("b-c");
    changed.EdgeList.Add("c-a");
  });
  // One call that already sees a-b, b-c and c-a. Two entries would mean an announcement for each
  // added edge.
  EXPECT_EQ(edgesHeard, (std::vector<std::size_t>{3}));
  EXPECT_EQ(current.GraphRevision(), 1U);
}

// A search that also deleted nodes says both at once, so its list fits the graph it left.
TEST(CurrentGraph, AChangeThatSaysWhatItChangedIsAnnouncedSo) {
  graph::AnalysisStore store;
  store.NodeList = {"a", "b", "c"};
  CurrentGraph current(store);
  Heard heard(current);
  // This form takes no changes beforehand: the function returns them, as only the work itself
  // shows what was touched.
  current.Change([](graph::AnalysisStore& changed) {
    // Counts from zero, so this removes "c".
    changed.NodeList.Delete(2);
    changed.CliqueList.Add("(a-b)");
    return Change::Graph | Change::FoundList | Change::Search;
  });
  ASSERT_EQ(heard.announcements.size(), 1U);
  EXPECT_EQ(heard.announcements[0], Change::Graph | Change::FoundList | Change::Search);
  EXPECT_EQ(current.Store().NodeList, (platform::TextList{"a", "b"}));
  EXPECT_EQ(current.GraphRevision(), 1U);
  // Graph and FoundList came in one announcement, so the list belongs to the new graph. A change
  // of the graph alone would have made it unfit.
  EXPECT_TRUE(current.FoundListFitsGraph());
}

TEST(CurrentGraph, WhatIsShownChangingTakesTheChoiceAwayAndSaysSo) {
  for (const Change change : {Change::Graph, Change::Picture, Change::FoundList, Change::Search}) {
    graph::AnalysisStore store;
    CurrentGraph current(store);
    current.Choose(&OneView, {{platform::TextList{"1", "2"}, platform::clRed}});
    // Subscribed only after the choice was made, so the list does not hold that announcement.
    Heard heard(current);
    current.Announce(change);
    EXPECT_EQ(current.Chosen().owner, nullptr);
    ASSERT_EQ(heard.announcements.size(), 1U);
    // The lost choice is added to the same announcement. A second one would let listeners see the
    // change with the old choice still standing.
    EXPECT_EQ(heard.announcements[0], change | Change::Choice);
  }
}

TEST(CurrentGraph, AViewClearsOnlyItsOwnChoice) {
  graph::AnalysisStore store;
  CurrentGraph current(store);
  current.Choose(&OneView, {{platform::TextList{"1"}, platform::clRed}});
  Heard heard(current);
  current.ClearChoice(&OtherView);
  EXPECT_EQ(current.Chosen().owner, &OneView);
  // Clearing for a view that does not own the choice is not even announced.
  EXPECT_TRUE(heard.announcements.empty());
  current.ClearChoice(&OneView);
  EXPECT_EQ(current.Chosen().owner, nullptr);
  EXPECT_EQ(heard.announcements, std::vector<Changes>{Change::Choice});
}

TEST(CurrentGraph, TheFoundListFitsTheGraphUntilTheGraphChanges) {
  graph::AnalysisStore store;
  CurrentGraph current(store);
  current.Announce(Change::Graph);
  EXPECT_FALSE(current.FoundListFitsGraph());
  current.Announce(Changes(Change::FoundList) | Change::Search);
  EXPECT_TRUE(current.FoundListFitsGraph());
  // A changed list without a search leaves it fitting, as the graph it belongs to is still the
  // same.
  current.Announce(Change::FoundList);
  EXPECT_TRUE(current.FoundListFitsGraph());
  current.Announce(Change::Graph);
  EXPECT_FALSE(current.FoundListFitsGraph());
}

TEST(CurrentGraph, AChangeMadeWhileListeningIsHeardAfterEveryoneHeardTheFirst) {
  graph::AnalysisStore store;
  CurrentGraph current(store);
  std::vector<int> order;
  const auto first = current.Subscribe([&](Changes what) {
    order.push_back(what.Has(Change::Choice) ? 11 : 10);
    // Answers only to a change of the graph. The announcement this sets off carries the choice and
    // not the graph, so it does not go round for ever.
    if (what.Has(Change::Graph)) current.Choose(&OneView, {});
  });
  const auto second =
      current.Subscribe([&](Changes what) { order.push_back(what.Has(Change::Choice) ? 21 : 20); });
  current.Announce(Change::Graph);
  // Tens are the first announcement and elevens the second, with the leading digit naming the
  // listener. If the inner announcement went out at once, the order would be 10, 11, 21, 20.
  EXPECT_EQ(order, (std::vector<int>{10, 20, 11, 21}));
}

TEST(CurrentGraph, AnEndedSubscriptionHearsNothingEvenMidAnnouncement) {
  graph::AnalysisStore store;
  CurrentGraph current(store);
  int secondHeard = 0;
  // Empty at first, as the first listener has to refer to it before the second exists.
  std::optional<CurrentGraph::Subscription> second;
  // Subscribed first and so called first: it ends the second subscription while the announcement
  // is still on its way there.
  const auto first = current.Subscribe([&](Changes) { second.reset(); });
  second = current.Subscribe([&](Changes) { ++secondHeard; });
  current.Announce(Change::Graph);
  EXPECT_EQ(secondHeard, 0);
}

TEST(CurrentGraph, ASubscriptionMayOutliveTheGraph) {
  // Stands outside the block, so it is still there when the graph and its store are gone.
  std::optional<CurrentGraph::Subscription> subscription;
  {
    graph::AnalysisStore store;
    CurrentGraph current(store);
    subscription = current.Subscribe([](Changes) {});
  }
  // Ending the subscription must not reach into the destroyed graph. There is no value to compare,
  // so getting past this line is the whole test.
  subscription.reset();
  SUCCEED();
}

}  // namespace
