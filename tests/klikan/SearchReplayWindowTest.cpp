// SPDX-License-Identifier: MIT
#include "klikan/SearchReplayWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "graph/ExampleGraphs.h"
#include "klikan/MarkColours.h"
#include "platform/Announcer.h"
#include "support/GiveUp.h"
#include "support/Stores.h"
#include "support/TempFolder.h"
#include "support/Views.h"

namespace {

using klikan::SearchReplayWindow;

// The texts in row order, so that a whole list can be compared in one check.
QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// The one candidate drawn in the candidate's colour, or -1.
int MarkedCandidateRow(const QListWidget& list) {
  // The mark's colour is taken from the program's own constant, so a new colour there needs no
  // change here.
  const QColor mark(klikan::ReplayCandidateMark.colour.r, klikan::ReplayCandidateMark.colour.g,
                    klikan::ReplayCandidateMark.colour.b);
  int marked = -1;
  for (int i = 0; i < list.count(); ++i) {
    // An item without a background returns a default brush, which has a colour too (black). The
    // style check keeps such an item from counting as marked.
    if (list.item(i)->background().color() == mark &&
        list.item(i)->background().style() != Qt::NoBrush) {
      // Two marked rows give -2, which fails a comparison with any row as well as the test for at
      // least 0.
      if (marked >= 0) return -2;
      marked = i;
    }
  }
  return marked;
}

// Reads the palette's active group by name, so the result does not depend on whether the window
// has the focus.
QColor TextColour(const QLabel& label) {
  return label.palette().color(QPalette::Active, QPalette::WindowText);
}

// Each test starts with example graph 1 loaded, the replay at position 0 and the window shown.
class ReplayWindow : public ::testing::Test {
 protected:
  ReplayWindow() {
    graph::AppendExampleGraph(store, graph::ExampleGraph1());
    // The window member is constructed before this body runs, when the store does not yet hold the
    // example. StartOver makes the replay take up the graph just added.
    window.StartOver();
    window.show();
  }

  // A real mouse event and not a direct call of the handler, so a disabled button would not react.
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The order of these members matters: store refers into views and the window is built from its
  // context, so views must be constructed first and destroyed last.
  testsupport::Views views;
  graph::AnalysisStore& store = views.store;
  SearchReplayWindow window{views.Context()};
};

TEST_F(ReplayWindow, FirstStepsOfExampleGraph1) {
  EXPECT_EQ(window.windowTitle(), "Cliquen-Problem: Suche Schritt für Schritt");
  // The total is known before the first step, so the label can say how many are ahead.
  EXPECT_EQ(window.StepLabel->text(), "Noch kein Schritt, 124 stehen an.");
  EXPECT_TRUE(window.MarkedClique().empty());
  EXPECT_FALSE(window.MarkedCandidate());

  Click(window.StepButton);
  EXPECT_EQ(window.StepLabel->text(), "Schritt 1 von 124");
  EXPECT_EQ(window.StartLabel->text(), "Startknoten: 0 (Runde 1 von 9)");
  // A step shows K as it was when the question was asked. The answer lets 1 in, but only the next
  // step shows (0-1), and for the same reason 1 is still in the candidate list.
  EXPECT_EQ(window.CliqueLabel->text(), "Clique K: (0)");
  EXPECT_EQ(Items(*window.CandidatesList), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(MarkedCandidateRow(*window.CandidatesList), 0);
  EXPECT_EQ(window.QuestionLabel->text(),
            "Neue Runde: K beginnt mit dem Startknoten 0, B hält alle übrigen Knoten.\n"
            "Ist 1 mit allen Knoten von K verbunden?");
  EXPECT_EQ(window.AnswerLabel->text(), "Ja: 1 kommt zu K.");
  // The announcement joins the step, question and answer labels with spaces and keeps the
  // question's line break. The start node's label is not repeated.
  EXPECT_EQ(window.ResultAnnouncer->Said(),
            "Schritt 1 von 124. Neue Runde: K beginnt mit dem Startknoten 0, B hält alle übrigen "
            "Knoten.\nIst 1 mit allen Knoten von K verbunden? Ja: 1 kommt zu K.");
  EXPECT_EQ(TextColour(*window.AnswerLabel), QColor(0, 127, 0));
  EXPECT_EQ(window.MarkedClique(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(window.MarkedCandidate(), "1");

  Click(window.StepButton);
  EXPECT_EQ(window.CliqueLabel->text(), "Clique K: (0-1)");
  // 1 has moved from the candidates into K, so the row tested is 0 again, now holding 2.
  EXPECT_EQ(Items(*window.CandidatesList), (QStringList{"2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(MarkedCandidateRow(*window.CandidatesList), 0);
  EXPECT_EQ(window.QuestionLabel->text(), "Ist 2 mit allen Knoten von K verbunden?");
  EXPECT_EQ(window.AnswerLabel->text(), "Nein: 2 ist nicht mit 0 verbunden und bleibt draußen.");
  EXPECT_EQ(TextColour(*window.AnswerLabel), QColor(220, 0, 0));

  Click(window.StepButton);
  // 2 was turned down but stays in the list, so the candidate 3 is in row 1.
  EXPECT_EQ(MarkedCandidateRow(*window.CandidatesList), 1);
  EXPECT_EQ(window.AnswerLabel->text(), "Ja: 3 kommt zu K.");
  EXPECT_EQ(TextColour(*window.AnswerLabel), QColor(0, 127, 0));
  EXPECT_EQ(window.MarkedClique(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(window.MarkedCandidate(), "3");
  // Two nodes have joined, but a clique is only recorded once the pass has tried the last
  // candidate.
  EXPECT_EQ(window.RecordedList->count(), 0);
}

TEST_F(ReplayWindow, NextCliqueAndToTheEndGrowTheListOfTexts) {
  Click(window.NextCliqueButton);
  // The first pass tests all eight candidates, 1 to 8, and accepts 1, 3 and 4. The clique is
  // recorded with the last test, so the jump ends at step 8.
  EXPECT_EQ(window.StepLabel->text(), "Schritt 8 von 124");
  EXPECT_EQ(window.CliqueLabel->text(), "Clique K: (0-1-3-4)");
  EXPECT_EQ(window.AnswerLabel->text(),
            "Nein: 8 ist nicht mit 0 verbunden und bleibt draußen.\n"
            "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0-1-3-4).\n"
            "4 verlässt K und kommt in dieser Runde nicht zurück.\n"
            "Der nächste Durchlauf beginnt wieder beim ersten Kandidaten von B.");
  EXPECT_EQ(Items(*window.RecordedList), (QStringList{"(0-1-3-4)"}));
  Click(window.NextCliqueButton);
  // 4 has left K for this round and 2, 5, 6, 7 and 8 are left to test: 8 + 5 = 13. None of them
  // fits, so the shorter (0-1-3) is recorded.
  EXPECT_EQ(window.StepLabel->text(), "Schritt 13 von 124");
  EXPECT_EQ(Items(*window.RecordedList), (QStringList{"(0-1-3-4)", "(0-1-3)"}));

  Click(window.ToEndButton);
  EXPECT_EQ(window.StepLabel->text(), "Schritt 124 von 124");
  // A round ends when K is down to two nodes, which is why the first one closes with (0-1). Rounds
  // are independent, so the same set of nodes turns up again under other start nodes, for example
  // (0-1) and (1-0).
  EXPECT_EQ(Items(*window.RecordedList),
            (QStringList{"(0-1-3-4)", "(0-1-3)", "(0-1)", "(1-0-3-4)", "(1-0-3)", "(1-0)",
                         "(2-4-5)", "(2-4)", "(3-0-1-4)", "(3-0-1)", "(3-0)", "(4-0-1-3)",
                         "(4-0-1)", "(4-0)", "(5-2-4)", "(5-2)", "(6-7)", "(7-4)", "(8-5)"}));
  // At the end no button that moves forward can be used; the restart below makes the step button
  // available again.
  for (QPushButton* button :
       {window.StepButton, window.NextCliqueButton, window.ToEndButton, window.RunButton})
    EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(window.StartLabel->text(), "Startknoten: 8 (Runde 9 von 9)");

  Click(window.RestartButton);
  EXPECT_EQ(window.StepLabel->text(), "Noch kein Schritt, 124 stehen an.");
  EXPECT_EQ(window.RecordedList->count(), 0);
  EXPECT_TRUE(window.StepButton->isEnabled());
  // The replay keeps its recorded cliques to itself: after a full run the store has no clique and
  // still its nine nodes.
  EXPECT_EQ(store.CliqueList.Count(), 0u);
  EXPECT_EQ(store.NodeList.Count(), 9u);
}

// A button's access key clicks it a moment later, as a mouse click would look.
template <typename Condition>
bool AfterAltKey(QWidget& window, Qt::Key key, Condition condition) {
  // keyClick returns before the button's delayed click has happened, so the condition is polled
  // until it holds. The result is false if the time runs out.
  QTest::keyClick(&window, key, Qt::AltModifier);
  return QTest::qWaitFor(condition, testsupport::GiveUpMs);
}

TEST_F(ReplayWindow, AcceleratorsWorkEachButton) {
  // Keyboard shortcuts are only delivered to an active window, hence the wait before the first
  // key.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testsupport::GiveUpMs));
  const cliques::SearchReplay& replay = window.Replay();
  // The keys build on each other: one step leads to 1, the next clique to 8, then the end, then
  // back to 0. The restart has to come before Alt+A, because the run button is disabled at the
  // end.
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_S, [&] { return replay.Position() == 1; }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_N, [&] { return replay.Position() == 8; }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_E, [&] { return replay.AtEnd(); }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_T, [&] { return replay.Position() == 0; }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_A, [&] { return window.Running(); }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_A, [&] { return !window.Running(); }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_G, [&] { return window.SpeedBox->hasFocus(); }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_R, [&] { return window.OrderBox->hasFocus(); }));
  EXPECT_TRUE(AfterAltKey(window, Qt::Key_C, [&] { return !window.isVisible(); }));
  // Alt+C has just closed the window, so it is shown and activated again for Escape.
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ReplayWindow, RunsByItselfAtTheChosenSpeedUntilPausedOrAtTheEnd) {
  window.SpeedBox->setValue(20);
  // 20 steps a second make an interval of 1000 / 20 = 50 ms.
  EXPECT_EQ(window.StepInterval(), 50);
  Click(window.RunButton);
  EXPECT_TRUE(window.Running());
  EXPECT_EQ(window.RunButton->text(), "&Anhalten");
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return window.Replay().Position() >= 2; }, testsupport::GiveUpMs));
  Click(window.RunButton);
  EXPECT_FALSE(window.Running());
  EXPECT_EQ(window.RunButton->text(), "&Abspielen");
  const std::size_t reached = window.Replay().Position();
  EXPECT_GE(reached, 2u);
  // 200 ms are four intervals at this speed, long enough for a timer that was still running to
  // move the position.
  QTest::qWait(200);
  EXPECT_EQ(window.Replay().Position(), reached);
  window.SpeedBox->setValue(1);
  EXPECT_EQ(window.StepInterval(), 1000);
  EXPECT_EQ(window.SpeedBox->text(), "1 Schritt/s");
  window.SpeedBox->setValue(2);
  EXPECT_EQ(window.SpeedBox->text(), "2 Schritte/s");
  // Back to one step a second, so that the timer does not tick by itself between the click on the
  // run button and the direct call of TimerTick.
  window.SpeedBox->setValue(1);

  window.StartOver();
  // 123 of the 124 steps are taken by hand. The single tick then takes the last one and has to end
  // the run by itself.
  for (int i = 0; i < 123; ++i) window.StepClick();
  Click(window.RunButton);
  window.TimerTick();
  EXPECT_TRUE(window.Replay().AtEnd());
  EXPECT_FALSE(window.Running());
}

TEST_F(ReplayWindow, ClosingRemovesTheMarksAndStopsTheRun) {
  Click(window.StepButton);
  Click(window.RunButton);
  // Checks that the marks belong to this window before it closes; otherwise the empty owner
  // afterwards would show nothing.
  ASSERT_EQ(views.current.Chosen().owner, &window);
  Click(window.CloseButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Running());
  EXPECT_EQ(views.current.Chosen().owner, nullptr);
  EXPECT_TRUE(window.MarkedClique().empty());
  EXPECT_FALSE(window.MarkedCandidate());
}

TEST_F(ReplayWindow, GraphChangedThenStartOverReplaysTheNewGraph) {
  Click(window.NextCliqueButton);
  store = testsupport::StoreOf({"0", "1", "2"}, {"0-2"});
  window.StartOver();
  // Node 1 has no edge and is left out. The rounds from 0 and from 2 test one candidate each,
  // which makes two steps.
  EXPECT_EQ(window.StepLabel->text(), "Noch kein Schritt, 2 stehen an.");
  EXPECT_EQ(window.RecordedList->count(), 0);
  Click(window.ToEndButton);
  EXPECT_EQ(Items(*window.RecordedList), (QStringList{"(0-2)", "(2-0)"}));
  EXPECT_EQ(window.StartLabel->text(), "Startknoten: 2 (Runde 2 von 2)");
  // The node without an edge is struck from the replay only; the store still lists it.
  EXPECT_EQ(store.NodeList, (platform::TextList{"0", "1", "2"}));

  // Without any edge no node is left to start from, so there is no step to take and nothing to
  // run.
  store = testsupport::StoreOf({"0", "1"}, {});
  window.StartOver();
  EXPECT_EQ(window.StepLabel->text(), "Kein Schritt: der Graph hat keine Kante.");
  EXPECT_FALSE(window.StepButton->isEnabled());
  EXPECT_FALSE(window.RunButton->isEnabled());
}

TEST_F(ReplayWindow, CandidatesShowWhichWereRejectedInThisPassAndTheMissingEdgeIsMarked) {
  Click(window.StepButton);
  Click(window.StepButton);
  // 2 is not joined to 0: that edge is drawn dashed.
  ASSERT_EQ(views.current.Chosen().gaps.size(), 1U);
  // 2 is not joined to 1 either, since the round starting at 2 never takes 1 in. Still only one
  // gap is marked, from the candidate to the first node of K it is not joined to.
  EXPECT_EQ(views.current.Chosen().gaps[0].from, "2");
  EXPECT_EQ(views.current.Chosen().gaps[0].to, "0");
  Click(window.StepButton);
  // 3 is joined to both 0 and 1, so the gap of the step before has to disappear.
  EXPECT_TRUE(views.current.Chosen().gaps.empty());
  const QListWidget& list = *window.CandidatesList;
  ASSERT_EQ(Items(list), (QStringList{"2", "3", "4", "5", "6", "7", "8"}));
  // Rejected, under test and still to come are told apart by font and tooltip as well as by the
  // background colour.
  EXPECT_TRUE(list.item(0)->font().strikeOut());
  EXPECT_EQ(list.item(0)->toolTip(), "in diesem Durchlauf abgelehnt");
  EXPECT_EQ(MarkedCandidateRow(list), 1);
  EXPECT_EQ(list.item(1)->toolTip(), "wird geprüft");
  EXPECT_FALSE(list.item(1)->font().strikeOut());
  for (int i = 2; i < list.count(); ++i) {
    EXPECT_FALSE(list.item(i)->font().strikeOut());
    EXPECT_EQ(list.item(i)->toolTip(), "noch zu prüfen");
  }
}

TEST_F(ReplayWindow, BeforeTheFirstStepItSaysWhichNodesLeaveForHavingNoEdge) {
  store = testsupport::StoreOf({"0", "1", "2"}, {"0-2"});
  window.StartOver();
  // No question has been asked yet at this point, so the question label is free for this note.
  EXPECT_EQ(window.QuestionLabel->text(), "Ohne Kante, daher vorab gestrichen: 1.");
}

// The complete graph on fifteen names of this form.
void CompleteGraph(graph::AnalysisStore& store, const std::function<std::string(int)>& name) {
  // Because b stays below a, each pair is added once and no node is joined to itself: 15 × 14 / 2
  // = 105 edges.
  for (int a = 0; a < 15; ++a) {
    store.NodeList.Add(name(a));
    for (int b = 0; b < a; ++b) store.EdgeList.Add(name(a) + "-" + name(b));
  }
}

// Whether the explanation's area would have to scroll to show all of it.
bool Scrolls(SearchReplayWindow& window) {
  // Pending layout work is done first, since the scroll bar's range still belongs to the old text
  // until then. A maximum of 0 means that the whole content fits.
  QCoreApplication::processEvents();
  return window.ExplanationArea->verticalScrollBar()->maximum() > 0;
}

// Fifteen nodes of two digits give the longest texts of a graph built by hand:
// every line is in view whole.
TEST(ReplayWindowLayout, EveryTextOfFifteenNodesFits) {
  testsupport::Views views;
  // i + 10 gives the names 10 to 24, so each has two digits.
  CompleteGraph(views.store, [](int i) { return std::to_string(i + 10); });
  SearchReplayWindow window(views.Context());
  window.show();
  // The body comes before the step, so the text shown before the first step is measured as well.
  // ASSERT stops at the first text that does not fit and prints it with its position.
  do {
    ASSERT_FALSE(Scrolls(window)) << window.Replay().Position() << ": "
                                  << window.QuestionLabel->text().toStdString() << "\n"
                                  << window.AnswerLabel->text().toStdString();
    ASSERT_LE(window.CliqueLabel->sizeHint().width(), window.CliqueLabel->width())
        << window.CliqueLabel->text().toStdString();
    window.StepClick();
  } while (!window.Replay().AtEnd());
}

// Imported names of 40 letters: what does not fit can be scrolled to.
TEST(ReplayWindowLayout, LongNamesScrollInsteadOfBeingCut) {
  testsupport::Views views;
  CompleteGraph(views.store, [](int i) { return std::string(38, 'n') + std::to_string(i + 10); });
  SearchReplayWindow window(views.Context());
  window.show();
  window.ToEndClick();
  EXPECT_TRUE(Scrolls(window));
  EXPECT_TRUE(window.ExplanationArea->verticalScrollBar()->isVisible());
  EXPECT_TRUE(window.ExplanationArea->widgetResizable());
  // The answer has to be inside the widget that scrolls; a label beside it could not be reached
  // with the scroll bar.
  EXPECT_EQ(window.AnswerLabel->parentWidget(), window.ExplanationArea->widget());
}

TEST(ReplayWindowOrder, AnotherOrderFindsTheLargerCliqueAndLeavesTheGraphAsItIs) {
  testsupport::Views views;
  // In the order of the node list, 0 or 1 always gets into K before the group 2, 3, 4, 5 can form,
  // and the best result has three nodes, such as (2-0-3). Those four nodes are all joined to each
  // other, so a better order finds them.
  views.store = testsupport::StoreOf(
      {"0", "1", "2", "3", "4", "5"},
      {"0-2", "0-3", "1-4", "1-5", "2-3", "2-4", "2-5", "3-4", "3-5", "4-5", "0-1"});
  // With an entry in the list, the comparison with the copy at the end would notice if the replay
  // cleared or extended it.
  views.store.CliqueList.Add("(0-1)");
  const graph::AnalysisStore before = views.store;
  SearchReplayWindow window(views.Context());
  window.show();
  EXPECT_EQ(window.OrderBox->currentText(), "wie in der Knotenliste");
  EXPECT_FALSE(window.ManualOrderList->isVisible());

  window.OrderBox->setCurrentIndex(2);
  // QComboBox does not emit activated when the index is set by code, so the test calls the handler
  // itself, as for a user's pick.
  window.OrderChosen(2);
  ASSERT_TRUE(window.ManualOrderList->isVisible());
  EXPECT_EQ(Items(*window.ManualOrderList), (QStringList{"0", "1", "2", "3", "4", "5"}));
  // Shown, not only held: a drag needs them on the screen.
  EXPECT_FALSE(window.ManualOrderList->visualItemRect(window.ManualOrderList->item(5)).isEmpty());
  // 0 and 1 to the end, as a drag would move them.
  QAbstractItemModel* model = window.ManualOrderList->model();
  // The last argument is the row before which the moved one is placed, so 6 means after the last
  // of six rows. The first move gives 1 2 3 4 5 0, the second takes 1 from the top and gives 2 3 4
  // 5 0 1.
  ASSERT_TRUE(model->moveRow(QModelIndex(), 0, QModelIndex(), 6));
  ASSERT_TRUE(model->moveRow(QModelIndex(), 0, QModelIndex(), 6));
  // The order holds places in the node list, not names.
  EXPECT_EQ(window.Order(), (std::vector<std::size_t>{2, 3, 4, 5, 0, 1}));
  // Before the end the note would give the outcome away.
  window.StepClick();
  EXPECT_TRUE(window.NoteLabel->text().isEmpty());
  window.ToEndClick();
  // The first round now starts at 2 and meets 3, 4 and 5 before 0 and 1, so all four join.
  EXPECT_EQ(window.RecordedList->item(0)->text(), "(2-3-4-5)");
  EXPECT_EQ(window.NoteLabel->text(),
            "Diese Reihenfolge findet eine größere Clique: 4 statt 3 Knoten.");
  EXPECT_LE(window.NoteLabel->sizeHint().width(), window.NoteLabel->width());

  window.OrderBox->setCurrentIndex(1);
  window.OrderChosen(1);
  std::vector<std::size_t> shuffled = window.Order();
  // The shuffled order is shown as it is taken.
  ASSERT_TRUE(window.ManualOrderList->isVisible());
  QStringList shown;
  // In this graph each node's name equals its place in the list, so the places can be compared
  // with the names shown.
  for (const std::size_t place : shuffled) shown << QString::number(place);
  EXPECT_EQ(Items(*window.ManualOrderList), shown);
  // The shuffled order itself is not fixed by the test. Sorting shows that it is a permutation:
  // each place occurs once and none is missing.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));

  window.OrderBox->setCurrentIndex(0);
  window.OrderChosen(0);
  // An empty order stands for that of the node list, so the note comparing the two has nothing to
  // say.
  EXPECT_TRUE(window.Order().empty());
  EXPECT_TRUE(window.NoteLabel->text().isEmpty());
  EXPECT_EQ(views.store.NodeList, before.NodeList);
  EXPECT_EQ(views.store.CliqueList, before.CliqueList);
}

TEST(ReplayWindowProtocol, SavesTheStepsAsCsvOrAsAPageAndSaysWhenItCannot) {
  testsupport::TempFolder folder;
  testsupport::Views views;
  graph::AppendExampleGraph(views.store, graph::ExampleGraph2());
  SearchReplayWindow window(views.Context());
  window.show();
  // The answers are queued in advance and each of the four clicks takes the next one: a name
  // without an ending, which gets .csv; an ending in capitals, which still gives a page and keeps
  // its spelling; a folder that does not exist; and a cancelled dialog.
  views.dialogs.Answer(folder.Path("protokoll"));
  views.dialogs.Answer(folder.Path("protokoll.HTML"));
  views.dialogs.Answer(folder.Path("fehlt/protokoll.csv"));
  views.dialogs.Answer(std::nullopt);
  for (int i = 0; i < 4; ++i) QTest::mouseClick(window.ProtocolButton, Qt::LeftButton);
  const auto read = testsupport::ReadBytes;
  const std::string csv = read(folder.Path("protokoll.csv"));
  // The file starts with the UTF-8 byte order mark, separates columns by semicolons and ends lines
  // with CR LF. Step 1 records no clique, so its last column is empty.
  const std::string first =
      "\xEF\xBB\xBFSchritt;Startknoten;K;Kandidat;Antwort;notierte Clique\r\n1;0;(0);1;ja;\r\n";
  EXPECT_EQ(csv.substr(0, first.size()), first);
  // The last row carries both the final answer and the clique recorded with it. Comparing from the
  // end also shows that nothing follows it.
  const std::string last = "\r\n30;4;(4-0);2;nein;(4-0)\r\n";
  EXPECT_EQ(csv.substr(csv.size() - last.size()), last);
  const std::string page = read(folder.Path("protokoll.HTML"));
  EXPECT_EQ(page.substr(0, 16), "<!DOCTYPE html>\n");
  EXPECT_NE(page.find("<tr><td>30</td><td>4</td><td>(4-0)</td><td>2</td><td>nein</td><td>(4-0)"),
            std::string::npos);
  // Of the four clicks only the missing folder leads to a message; a successful save and a
  // cancelled dialog say nothing.
  ASSERT_EQ(views.dialogs.Messages().size(), 1U);
  EXPECT_EQ(views.dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  // rfind with position 0 matches only at the start, so this checks how the text begins and leaves
  // open what follows the file name.
  EXPECT_EQ(
      views.dialogs.Messages()[0].text.rfind(
          "Speichern gescheitert!\nDie Datei \"" + folder.Path("fehlt/protokoll.csv") + "\"", 0),
      0U);
}

TEST(ReplayWindowNames, LongNamesAreShownByTheirStartAndEnd) {
  // The two names have 45 characters and differ only in the last one. Cutting them at the end
  // would make them look the same.
  const std::string first = std::string(40, 'k') + "_end0";
  const std::string second = std::string(40, 'k') + "_end1";
  testsupport::Views views;
  views.store.NodeList = {first, second};
  views.store.EdgeList = {first + "-" + second};
  SearchReplayWindow window(views.Context());
  window.show();
  window.StepClick();
  const QString shownFirst = QStringLiteral("kkkkkkkkkkkkkkk…kkkkkkkkkkk_end0");
  const QString shownSecond = QStringLiteral("kkkkkkkkkkkkkkk…kkkkkkkkkkk_end1");
  EXPECT_EQ(Items(*window.CandidatesList), QStringList{shownSecond});
  EXPECT_EQ(window.CliqueLabel->text(), QStringLiteral("Clique K: (%1)").arg(shownFirst));
  EXPECT_EQ(window.QuestionLabel->text(),
            QStringLiteral("Neue Runde: K beginnt mit dem Startknoten %1, B hält alle übrigen "
                           "Knoten.\nIst %2 mit allen Knoten von K verbunden?")
                .arg(shownFirst, shownSecond));
  // With two nodes a single step does it all: the candidate joins, the pass ends with a recorded
  // clique, and the round is over because K has only two nodes.
  EXPECT_EQ(window.AnswerLabel->text(),
            QStringLiteral("Ja: %2 kommt zu K.\nDas war der letzte Kandidat: der Durchlauf ist zu "
                           "Ende, notiert wird (%1-%2).\nK hat nur noch zwei Knoten: die Runde mit "
                           "Startknoten %1 ist zu Ende.")
                .arg(shownFirst, shownSecond));
  EXPECT_EQ(Items(*window.RecordedList),
            QStringList{QStringLiteral("(%1-%2)").arg(shownFirst, shownSecond)});
  // Only the display is shortened. The marks keep the full names, which are the ones the graph
  // uses.
  EXPECT_EQ(window.MarkedCandidate(), second);
  EXPECT_EQ(window.MarkedClique(), std::vector<std::string>{first});
}

// A star: 00 joined to every other node, none of them to each other. From 00
// with K = (00-01) every later candidate is turned down, one after the other,
// far past what the list shows at once.
TEST(ReplayWindowCandidates, TheCandidateUnderTestStaysInView) {
  testsupport::Views views;
  for (int i = 0; i < 15; ++i)
    views.store.NodeList.Add(
        QStringLiteral("Knoten%1").arg(i, 2, 10, QLatin1Char('0')).toStdString());
  for (int i = 1; i < 15; ++i)
    views.store.EdgeList.Add("Knoten00-" + views.store.NodeList[static_cast<std::size_t>(i)]);
  SearchReplayWindow window(views.Context());
  window.show();
  QListWidget& list = *window.CandidatesList;
  for (int step = 1; step <= 14; ++step) {
    window.StepClick();
    // In step 1 the node 01 is tested in row 0 and then leaves the list for K. From step 2 on the
    // tested row is the step number minus 2, as rejected candidates stay in the list.
    const int tested = MarkedCandidateRow(list);
    // Stops before list.item() is asked for a negative row, should no candidate or more than one
    // be marked.
    ASSERT_GE(tested, 0) << "step " << step;
    // Both rectangles are in the viewport's coordinates, and contains() wants the whole row
    // inside, not just a part of it.
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(tested))))
        << "step " << step << ", candidate row " << tested;
  }
  // The last test is far down the list: it had to be scrolled there.
  EXPECT_EQ(MarkedCandidateRow(list), 12);
  // If the list had room for all rows, the check in the loop would hold without any scrolling;
  // this shows that it did have to scroll.
  EXPECT_GT(list.verticalScrollBar()->value(), 0);
}

}  // namespace
