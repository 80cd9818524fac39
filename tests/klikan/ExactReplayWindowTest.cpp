// SPDX-License-Identifier: MIT
#include "klikan/ExactReplayWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>

#include "graph/ExampleGraphs.h"
#include "platform/Announcer.h"
#include "support/Stores.h"
#include "support/Views.h"

namespace {

using klikan::ExactReplayWindow;

// Copies the texts out so that a whole list can be compared at once, order included.
QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

class ExactReplay : public ::testing::Test {
 protected:
  // The window is built before this body runs, on a store that is still empty. The graph therefore
  // has to be filled in first and announced afterwards.
  ExactReplay() {
    store = testsupport::StoreOf({"0", "1", "2", "3"}, {"0-1", "1-2", "2-0", "2-3"});
    views.current.Announce(graph::Change::Graph);
    window.StartOver();
    window.show();
  }

  // The order of these members matters: store refers into views, and window is built from its
  // context, so views must come first and is destroyed last.
  testsupport::Views views;
  graph::AnalysisStore& store = views.store;
  ExactReplayWindow window{views.Context()};
};

TEST_F(ExactReplay, ShowsRPXAndEachCliqueAsItIsReported) {
  EXPECT_EQ(window.windowTitle(), "Cliquen-Problem: Exakte Suche Schritt für Schritt");
  EXPECT_EQ(window.StepLabel->text(), "Noch kein Schritt, 19 stehen an.");
  QTest::mouseClick(window.StepButton, Qt::LeftButton);
  EXPECT_EQ(window.StepLabel->text(), "Schritt 1 von 19");
  EXPECT_EQ(window.CliqueLabel->text(), "R (wächst): {}");
  EXPECT_EQ(window.CandidatesLabel->text(), "P (Kandidaten): {0, 1, 2, 3}");
  EXPECT_EQ(window.ExcludedLabel->text(), "X (ausgeschlossen): {}");
  // R is still empty after the first step, so there is nothing to mark in the drawing.
  EXPECT_EQ(views.current.Chosen().owner, nullptr);

  // Runs on from step 1 to the next step that reports a clique, which is step 10.
  QTest::mouseClick(window.NextCliqueButton, Qt::LeftButton);
  EXPECT_EQ(window.Position(), 10U);
  EXPECT_EQ(window.CliqueLabel->text(), "R (wächst): {0, 1, 2}");
  EXPECT_EQ(window.ExplanationLabel->text(),
            "R kann nicht mehr wachsen, und kein Knoten aus X erweitert R: die maximale Clique "
            "(0-1-2) wird gemeldet.");
  EXPECT_EQ(window.ResultAnnouncer->Said(),
            "Schritt 10 von 19. R kann nicht mehr wachsen, und kein Knoten aus X erweitert R: die "
            "maximale Clique (0-1-2) wird gemeldet.");
  EXPECT_EQ(Items(*window.ReportedList), QStringList{"(0-1-2)"});
  ASSERT_EQ(views.current.Chosen().owner, &window);
  EXPECT_EQ(views.current.Chosen().groups[0].members, (platform::TextList{"0", "1", "2"}));

  QTest::mouseClick(window.StepButton, Qt::LeftButton);
  QTest::mouseClick(window.StepButton, Qt::LeftButton);
  QTest::mouseClick(window.StepButton, Qt::LeftButton);
  // The clique with 0 has been reported, so 0 has moved from P to X. It stays in X so that a set
  // it could still extend is not reported as maximal.
  EXPECT_EQ(window.CandidatesLabel->text(), "P (Kandidaten): {1, 3}");
  EXPECT_EQ(window.ExcludedLabel->text(), "X (ausgeschlossen): {0}");

  QTest::mouseClick(window.ToEndButton, Qt::LeftButton);
  EXPECT_EQ(Items(*window.ReportedList), (QStringList{"(0-1-2)", "(2-3)"}));
  EXPECT_EQ(window.ExplanationLabel->text(), "Aufruf 1 ist fertig: die Suche ist zu Ende.");
  EXPECT_FALSE(window.StepButton->isEnabled());
  // Restart also empties the list of reported cliques; otherwise a second run would list them
  // twice.
  QTest::mouseClick(window.RestartButton, Qt::LeftButton);
  EXPECT_EQ(window.Position(), 0U);
  EXPECT_EQ(window.ReportedList->count(), 0);
  EXPECT_TRUE(window.StepButton->isEnabled());
}

// In one unit, counted by hand: the greedy search tests 8 times from each
// corner of the triangle and 3 times from 3; every subset: {0,1,2,3} fails at
// 0-3, {0,1,2} holds after 3.
TEST_F(ExactReplay, ComparesTheWorkOfTheThreeWays) {
  // The greedy search adds up to 3 * 8 + 3 = 27. For the subsets, 0-1 and 0-2 hold and 0-3 fails,
  // which is 3 tests, and the three pairs of {0,1,2} make it 6.
  EXPECT_EQ(window.WorkLabel->text(),
            "Exakte Suche: 41 Verbindungstests in 3 Aufrufen.\n"
            "Suche von „Berechnen!“: 27 Verbindungstests.\n"
            "Jede Teilmenge prüfen: 6 Verbindungstests (es gibt 2^4 = 16 Teilmengen).");
  // Emptied first because the example graph is appended to what the store holds. The announcement
  // alone then takes the replay back to position 0, without StartOver.
  store = graph::AnalysisStore();
  graph::AppendExampleGraph(store, graph::ExampleGraph2());
  views.current.Announce(graph::Change::Graph);
  EXPECT_EQ(window.Position(), 0U);
  EXPECT_NE(window.WorkLabel->text().indexOf("69 Verbindungstests"), -1);
  EXPECT_NE(window.WorkLabel->text().indexOf("2^5 = 32 Teilmengen"), -1);
  // The work of the greedy search is counted without leaving its cliques in the program's own
  // list.
  EXPECT_TRUE(store.CliqueList.Count() == 0);
}

TEST_F(ExactReplay, EscapeAndTheCloseButtonCloseItAndTakeTheMarkAway) {
  window.NextCliqueClick();
  ASSERT_EQ(views.current.Chosen().owner, &window);
  window.activateWindow();
  // Waits because the window system may activate the window only later, and the key is meant for
  // an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(views.current.Chosen().owner, nullptr);
  window.show();
  QTest::mouseClick(window.CloseButton, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

// The complete graph on fifteen names of this form.
void CompleteGraph(graph::AnalysisStore& store, const std::function<std::string(int)>& name) {
  // With b below a each pair occurs once and no node is joined to itself: 15 * 14 / 2 = 105 edges.
  for (int a = 0; a < 15; ++a) {
    store.NodeList.Add(name(a));
    for (int b = 0; b < a; ++b) store.EdgeList.Add(name(a) + "-" + name(b));
  }
}

bool Scrolls(ExactReplayWindow& window) {
  // Lets pending layout events run first; before that the scroll bar may still have the range of
  // the previous text.
  QCoreApplication::processEvents();
  return window.MoveArea->verticalScrollBar()->maximum() > 0;
}

// Fifteen nodes of two digits, every one a candidate at the first call: each
// move is in view whole. With names of 40 letters what does not fit scrolls.
TEST(ExactReplayLayout, EveryMoveOfFifteenNodesFitsAndLongNamesScroll) {
  testsupport::Views views;
  CompleteGraph(views.store, [](int i) { return std::to_string(i + 10); });
  ExactReplayWindow window(views.Context());
  window.show();
  // The button is disabled after the last step, which ends the loop. The first move that does not
  // fit ends the test and is named in the message.
  while (window.StepButton->isEnabled()) {
    window.StepClick();
    ASSERT_FALSE(Scrolls(window)) << window.Position() << ": "
                                  << window.ExplanationLabel->text().toStdString();
  }
  views.store = graph::AnalysisStore();
  // 38 letters and two digits make names of 40 characters, and the first step already lists all
  // fifteen as candidates.
  CompleteGraph(views.store, [](int i) { return std::string(38, 'n') + std::to_string(i + 10); });
  views.current.Announce(graph::Change::Graph);
  window.StartOver();
  window.StepClick();
  EXPECT_TRUE(Scrolls(window));
  EXPECT_TRUE(window.MoveArea->verticalScrollBar()->isVisible());
}

// Nothing is announced and StartOver is not called: a new window on an empty store must show this
// state by itself.
TEST(ExactReplayEmpty, AGraphWithoutNodesHasNoStep) {
  testsupport::Views views;
  ExactReplayWindow window(views.Context());
  window.show();
  EXPECT_EQ(window.StepLabel->text(), "Kein Schritt: es ist kein Graph vorhanden.");
  EXPECT_FALSE(window.StepButton->isEnabled());
}

}  // namespace
