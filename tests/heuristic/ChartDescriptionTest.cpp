// SPDX-License-Identifier: MIT
#include "heuristic/ChartDescription.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "graph/CurrentGraph.h"
#include "heuristic/Unit6.h"
#include "platform/Random.h"
#include "support/Announced.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

using testsupport::DescriptionOf;

using heuristic::DescribeVisitChart;
using heuristic::ExpectedVisits;
using platform::TextList;

// Serves as the text function that DescribeVisitChart takes and changes nothing, so the sentences
// compared are its own wording.
std::string AsIs(const std::string& text) {
  return text;
}

struct Case {
  const char* what;
  TextList names;
  TextList counts;
  std::int32_t steps;
  // The shares are per step and the text multiplies them by the steps: 1.25 over 100 steps reads
  // 125,0 and 0.755 reads 75,5.
  std::optional<ExpectedVisits> expected;
  std::string said;
};

TEST(ChartDescription, SaysEachCountTheHighestAndTheExpectedValuesWhenShown) {
  const std::vector<Case> cases{
      {"counts",
       {"0", "1", "2"},
       {"23", "31", "12"},
       100,
       std::nullopt,
       "Besuche nach 100 Schritten: Knoten 0: 23, Knoten 1: 31, Knoten 2: 12. "
       "Am häufigsten: Knoten 1."},
      {"the first of equal highest",
       {"a", "b"},
       {"4", "4"},
       1,
       std::nullopt,
       "Besuche nach 1 Schritt: Knoten a: 4, Knoten b: 4. Am häufigsten: Knoten a."},
      {"expected values",
       {"0", "1"},
       {"130", "70"},
       100,
       ExpectedVisits{{1.25, 0.755}, {0, 1}},
       "Besuche nach 100 Schritten: Knoten 0: 130 (erwartet 125,0), "
       "Knoten 1: 70 (erwartet 75,5). Am häufigsten: Knoten 0."},
  };
  for (const Case& c : cases) {
    // An empty optional is passed as a null pointer, which leaves the expected values out of the
    // text.
    EXPECT_EQ(
        DescribeVisitChart(c.names, c.counts, c.steps, c.expected ? &*c.expected : nullptr, AsIs),
        c.said)
        << c.what;
  }
}

}  // namespace

namespace {

// Two joined nodes: the start counts one, and every step adds two to the node
// moved to, so a walk of 100 steps counts 100 at one node and 101 at the other.
TEST(ChartDescription, TheHeuristicWindowSaysItsChartAndDropsTheExpectedValuesWithThem) {
  graph::AnalysisStore store;
  store.NodeList = {"0", "1"};
  store.EdgeList = {"0-1"};
  graph::CurrentGraph current{store};
  testsupport::RecordingProgress progress;
  testsupport::ScriptedWindowDialogs dialogs;
  platform::Random random;
  heuristic::TForm6 form{current, progress, random, dialogs};
  // With this seed the walk begins at node 0, which therefore gets the odd count. Of 100
  // alternating steps 50 lead to each node, and 2 * 50 = 100, plus 1 for the start.
  random.Seed(1);
  form.show();
  EXPECT_EQ(DescriptionOf(form.Image1), "Kein Diagramm.");

  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  EXPECT_EQ(DescriptionOf(form.Image1),
            "Besuche nach 100 Schritten: Knoten 0: 101, Knoten 1: 100. Am häufigsten: Knoten 0.");

  // Each of the two nodes has an expected share of 1 per step, so 100 steps give 100,0. The next
  // click runs a new walk, and the counts below mean that it begins at node 0 again.
  form.MenuExpectedValues->setChecked(true);
  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  EXPECT_EQ(DescriptionOf(form.Image1),
            "Besuche nach 100 Schritten: Knoten 0: 101 (erwartet 100,0), Knoten 1: 100 "
            "(erwartet 100,0). Am häufigsten: Knoten 0.");

  // The expected values belonged to the graph as it was.
  current.Announce(graph::Change::Graph);
  // No walk is run in between: the counts stay while the bracketed values go, and the form must
  // have reacted before Announce returns.
  EXPECT_EQ(DescriptionOf(form.Image1),
            "Besuche nach 100 Schritten: Knoten 0: 101, Knoten 1: 100. Am häufigsten: Knoten 0.");

  // This button leads back to the text shown before the first walk.
  QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
  EXPECT_EQ(DescriptionOf(form.Image1), "Kein Diagramm.");
}

}  // namespace
