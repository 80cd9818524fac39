// SPDX-License-Identifier: MIT
#include "cliques/CliqueDecision.h"

#include <gtest/gtest.h>

#include "support/RecordingProgress.h"

namespace {

using platform::TextList;
using testsupport::RecordingProgress;

// Names are counted, not characters, so "10" is one member. A repeated name counts each time, and
// empty parentheses hold none.
TEST(CliqueSize, CountsTheMemberNames) {
  EXPECT_EQ(cliques::CliqueSize("(0-1-3-4)"), 4u);
  EXPECT_EQ(cliques::CliqueSize("(4-10-12)"), 3u);
  EXPECT_EQ(cliques::CliqueSize("(0-0)"), 2u);
  EXPECT_EQ(cliques::CliqueSize("(5)"), 1u);
  EXPECT_EQ(cliques::CliqueSize("()"), 0u);
}

TEST(DecideClique, AnswersYesExactlyWhenTheMaximumReachesK) {
  struct Case {
    TextList cliques;
    int k;
    std::size_t maximum;
    bool exists;
  };
  // Covers k equal to the maximum, one above it and one below it; an empty list has maximum 0, so
  // even k = 1 is answered no.
  const std::vector<Case> cases{
      {{"(10-11-12)", "(0-1)"}, 3, 3, true},
      {{"(10-11-12)", "(0-1)"}, 4, 3, false},
      {{"(0-1)"}, 1, 2, true},
      {{}, 1, 0, false},
  };
  for (const Case& c : cases) {
    RecordingProgress progress;
    const cliques::CliqueAnswer answer = cliques::DecideClique(c.cliques, c.k, progress);
    EXPECT_EQ(answer.maximum, c.maximum) << c.cliques.ToText() << " k=" << c.k;
    EXPECT_EQ(answer.exists, c.exists) << c.cliques.ToText() << " k=" << c.k;
  }
}

// The first clique already reaches k = 2, but the maximum must still be 3 and every index
// reported: the search may not stop early.
TEST(DecideClique, SetsTheMaximumBeforeShowingAndReportsEveryIndex) {
  RecordingProgress progress;
  cliques::DecideClique(TextList{"(0-1)", "(0-1-2)", "(3-4)"}, 2, progress);
  EXPECT_EQ(progress.calls,
            (std::vector<std::string>{"max 3", "show", "pos 0", "pos 1", "pos 2", "close"}));

  // Without cliques the progress is still shown and closed, with no position in between.
  RecordingProgress empty;
  cliques::DecideClique(TextList{}, 1, empty);
  EXPECT_EQ(empty.calls, (std::vector<std::string>{"max 0", "show", "close"}));
}

}  // namespace
