// SPDX-License-Identifier: MIT
#include "klikan/LessonWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "klikan/CliqueCheckWindow.h"
#include "klikan/ExactReplayWindow.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "klikan/ReductionWindow.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/WorkGrowthWindow.h"
#include "lesson/WindowGuide.h"
#include "platform/Announcer.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the lesson window through the running program: it is opened from the drawing's menu, a
// station is picked by its button, SetUpButton prepares the main window, and an answer is checked.
// The expectations look at both sides, the lesson's own labels and the main window's store, list
// and fields, because setting up a station acts on the shared program. Each test gets a fresh
// fixture and so starts at station 1 with nothing solved. StationButtons, Solved and Station count
// from 0, while the texts shown count from 1.
const Strings TrapNodes{"0", "1", "2", "3", "4", "5", "6", "7"};
// Nodes 3, 5, 6 and 7 are joined by all six edges and form the only clique of four. The smallest
// neighbour of 3 is 2, which is joined to 3 and 4 only, so a search that takes 2 first can no
// longer add 5, 6 or 7. The tests of stations 3, 4 and 8 depend on this.
const Strings TrapEdges{"0-6", "0-7", "1-4", "1-5", "2-3", "2-4",
                        "3-5", "3-6", "3-7", "5-6", "5-7", "6-7"};

// klikan with the lesson opened from the drawing's menu.
class Lesson : public testsupport::BuildModeTest {
 protected:
  // The base class is built first, so the program is already there when the menu entry is
  // triggered.
  Lesson() { Open(); }

  // A void function of its own, since ASSERT_NE cannot stand in a constructor. A test also calls
  // it again after closing the window to see what the lesson remembers.
  void Open() {
    QAction* entry = MenuEntry(QStringLiteral("Lehrpfad …"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
  }

  // Looks the window up on each call instead of keeping a pointer, so the tests can close and
  // reopen the lesson in between. They also ask a closed window for its visibility, so the lookup
  // has to find it then too.
  klikan::LessonWindow& Window() { return *program.Windows->Find<klikan::LessonWindow>(); }

  template <class W>
  bool Shown() {
    const W* window = program.Windows->Find<W>();
    return window != nullptr && window->isVisible();
  }

  // Takes the path of the button; the Return key is tried separately in the test of the hint and
  // the progress.
  void Answer(const QString& text) {
    Window().AnswerEdit->setText(text);
    Click(Window().CheckButton);
  }

  // Copies into a plain vector, so that a list of the store can be compared with the expected one
  // entry by entry and in order.
  Strings Texts(const platform::TextList& list) { return Strings(list.begin(), list.end()); }
};

// One row of the table below: the station to set up and the state the main window must then be in.
struct StationCase {
  std::size_t station;  // as the window counts them
  int item;             // of the graph selection
  Strings nodes;
  Strings edges;
  int k;
  int listed;
  // What "Existenz:" says where the station answers; the graph selection leaves it as it was.
  std::optional<QString> existence;
  // Keys into the test's table of windows. A window whose key is not listed here must be hidden
  // after the set-up, so a misspelt key fails as a missing promise.
  std::vector<std::string> windows;
};

// Runs all stations in one program, one after the other, so each set-up must also replace what the
// station before left behind: graph, k, list and open windows.
TEST_F(Lesson, EachStationSetsUpTheGraphKAndTheWindowsItPromises) {
  const Strings example1Nodes(graph::ExampleGraph1().nodes.begin(),
                              graph::ExampleGraph1().nodes.end());
  const Strings example1Edges(graph::ExampleGraph1().edges.begin(),
                              graph::ExampleGraph1().edges.end());
  const Strings example2Nodes(graph::ExampleGraph2().nodes.begin(),
                              graph::ExampleGraph2().nodes.end());
  const Strings example2Edges(graph::ExampleGraph2().edges.begin(),
                              graph::ExampleGraph2().edges.end());
  // Station 6 brings a graph of its own, although it uses the same item of the graph selection as
  // the trap graph.
  const Strings formulaNodes{"0", "1", "2", "3", "4", "5"};
  const Strings formulaEdges{"0-3", "0-4", "0-5", "1-2", "1-3", "1-4", "2-5", "3-4"};
  // Item 2 stands for two different graphs here, so the index alone proves little and nodes and
  // edges are compared as well. A count of 11 means the set-up also ran the search; 0 means the
  // list was left empty. k is 4 only at stations 4 and 8, which also fill "Existenz:".
  const std::vector<StationCase> cases{
      {1, 0, example1Nodes, example1Edges, 1, 0, std::nullopt, {"check"}},
      {2, 1, example2Nodes, example2Edges, 1, 0, std::nullopt, {"replay"}},
      {3, 2, TrapNodes, TrapEdges, 1, 11, std::nullopt, {"replay"}},
      {4, 2, TrapNodes, TrapEdges, 4, 11, QStringLiteral("Nein"), {"exact"}},
      {5, 2, TrapNodes, TrapEdges, 1, 0, std::nullopt, {"check", "exactReplay"}},
      {6, 2, formulaNodes, formulaEdges, 1, 0, std::nullopt, {"reduction"}},
      {7, 2, TrapNodes, TrapEdges, 1, 0, std::nullopt, {"growth"}},
      {8, 2, TrapNodes, TrapEdges, 4, 11, QStringLiteral("Nein"), {"exact"}},
  };
  // Each entry searches anew when called, because a window may not exist until a station opens it;
  // the loops below therefore check for null first.
  const std::vector<std::pair<std::string, std::function<QWidget*()>>> windows{
      {"check", [&] { return program.Windows->Find<klikan::CliqueCheckWindow>(); }},
      {"replay", [&] { return program.Windows->Find<klikan::SearchReplayWindow>(); }},
      {"exact", [&] { return program.Windows->Find<klikan::ExactSolutionWindow>(); }},
      {"exactReplay", [&] { return program.Windows->Find<klikan::ExactReplayWindow>(); }},
      {"reduction", [&] { return program.Windows->Find<klikan::ReductionWindow>(); }},
      {"growth", [&] { return program.Windows->Find<klikan::WorkGrowthWindow>(); }},
  };
  // The graph selection chosen already is loaded afresh: the list of this run goes.
  ChooseItem(0);
  // Leaves 19 cliques in the list, so that the 0 expected at station 1 can only come from the
  // set-up.
  Click(Form().BitBtn6);
  ASSERT_EQ(Form().ListBox1->count(), 19);
  for (const StationCase& c : cases) {
    SCOPED_TRACE("station " + std::to_string(c.station));
    // Every window of the stations before is closed, so each one shown was opened by this one.
    for (const auto& [name, find] : windows) {
      if (find() != nullptr) find()->close();
    }
    // The table counts from 1 and the buttons from 0: station 8 is StationButtons[7].
    Click(Window().StationButtons[c.station - 1]);
    Click(Window().SetUpButton);
    EXPECT_EQ(Form().RadioGroup1->ItemIndex(), c.item);
    EXPECT_EQ(Texts(Form().Store.NodeList), c.nodes);
    EXPECT_EQ(Texts(Form().Store.EdgeList), c.edges);
    // The up-down and its edit field hold k separately, so both are compared.
    EXPECT_EQ(Form().UpDown1->Position(), c.k);
    EXPECT_EQ(Form().Edit1->text(), QString::number(c.k));
    EXPECT_EQ(Form().ListBox1->count(), c.listed);
    if (c.existence) {
      EXPECT_EQ(Form().Edit2->text(), *c.existence);
    }
    for (const auto& [name, find] : windows) {
      const bool promised = std::find(c.windows.begin(), c.windows.end(), name) != c.windows.end();
      // Checks both directions: a promised window must be open, and one that is not promised must
      // be absent or hidden.
      EXPECT_EQ(find() != nullptr && find()->isVisible(), promised) << name;
    }
    // The lesson is not in the table of windows, so nothing above closes it; it must stay open
    // beside those it opens.
    EXPECT_TRUE(Window().isVisible());
  }
}

// Follows the recorded step back to node names and compares it with the labels of the replay and
// the text of the lesson, so all three must tell of the same moment.
TEST_F(Lesson, TheReplayOfStationThreeStopsWhereTheSearchLosesTheCliqueOfFour) {
  Click(Window().StationButtons[2]);
  Click(Window().SetUpButton);
  const klikan::SearchReplayWindow& replay = *program.Windows->Find<klikan::SearchReplayWindow>();
  const cliques::SearchRecording& recording = replay.Replay().Recording();
  // Above 0 means the set-up has moved the replay on from its beginning to the step in question.
  ASSERT_GT(replay.Replay().Position(), 0u);
  const cliques::SearchStep& shown = replay.Replay().Current();
  EXPECT_EQ(recording.Nodes()[shown.start], "3");
  // Two lookups: next is a place among the candidates of this step, and the candidate found there
  // is a place in Nodes.
  EXPECT_EQ(recording.Nodes()[recording.Candidates(shown)[shown.next]], "2");
  // K holds only 3 at this point and 2-3 is an edge, so 2 is accepted. That is the loss: 2 has no
  // edge to 5, 6 or 7.
  EXPECT_TRUE(shown.adjacentToAll);
  EXPECT_EQ(replay.QuestionLabel->text(),
            QStringLiteral("Ist 2 mit allen Knoten von K verbunden?"));
  EXPECT_EQ(replay.AnswerLabel->text(), QStringLiteral("Ja: 2 kommt zu K."));
  EXPECT_TRUE(Window().TextLabel->text().contains(QStringLiteral(
      "Der entscheidende Schritt: Start bei 3 nimmt zuerst 2 und verliert so 5-6-7.")))
      << Window().TextLabel->text().toStdString();
  // Another station says nothing of it.
  Click(Window().NextButton);
  EXPECT_FALSE(Window().TextLabel->text().contains(QStringLiteral("entscheidende")));
}

// One long run, because the later steps need the earlier ones: a wrong answer, a right one, the
// next station, closing and reopening, and then back to the solved station.
TEST_F(Lesson, AnAnswerIsCheckedWithAHintAndTheProgressIsKeptWhileTheProgramRuns) {
  EXPECT_EQ(Window().TitleLabel->text(), QStringLiteral("Station 1 von 8: Was ist eine Clique?"));
  EXPECT_FALSE(Window().BackButton->isEnabled());
  Click(Window().SetUpButton);
  // In example graph 1 only 0-1 of these three pairs is an edge. Both 0-2 and 1-2 are missing, and
  // the hint names the first.
  Answer(QStringLiteral("0 1 2"));
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Keine Clique: 0 und 2 sind nicht verbunden. Tipp: „Clique prüfen“ "
                           "zeigt gestrichelt, welche Kante fehlt."));
  EXPECT_FALSE(Window().Solved(0));
  EXPECT_EQ(Window().ProgressLabel->text(), QStringLiteral("Gelöst: 0 von 8"));
  Window().AnswerEdit->setText(QStringLiteral("0 1 4"));
  // Return in the answer field must check the answer just as the button does. 0-1, 0-4 and 4-1 are
  // all edges, so this one is right.
  QTest::keyClick(Window().AnswerEdit, Qt::Key_Return);
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Richtig: (0-1-4) ist eine Clique mit 3 Knoten."));
  EXPECT_TRUE(Window().Solved(0));
  EXPECT_EQ(Window().StationButtons[0]->text(), QStringLiteral("1✓"));
  EXPECT_EQ(Window().StationButtons[0]->accessibleName(),
            QStringLiteral("Station 1: Was ist eine Clique?, gelöst"));
  EXPECT_EQ(Window().ProgressLabel->text(), QStringLiteral("Gelöst: 1 von 8"));
  // The verdict must also reach the announcer, word for word as the label shows it.
  EXPECT_EQ(Window().Announcer->Said(),
            QStringLiteral("Richtig: (0-1-4) ist eine Clique mit 3 Knoten."));

  Click(Window().NextButton);
  EXPECT_EQ(Window().Announcer->Said(),
            QStringLiteral("Station 2 von 8: Die gierige Suche. Wie viele Cliquen notiert die "
                           "Suche auf diesem Graphen?"));
  EXPECT_EQ(Window().Station(), 1u);
  // Answer and verdict belong to a station: station 2 starts empty although station 1 has just
  // been solved.
  EXPECT_EQ(Window().AnswerEdit->text(), QString());
  EXPECT_EQ(Window().VerdictLabel->text(), QString());
  Window().close();
  Open();
  // The reopened lesson comes back at station 2, not at the first one.
  EXPECT_EQ(Window().Station(), 1u);
  Click(Window().BackButton);
  EXPECT_EQ(Window().AnswerEdit->text(), QStringLiteral("0 1 4"));
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Richtig: (0-1-4) ist eine Clique mit 3 Knoten."));
  EXPECT_EQ(Window().ProgressLabel->text(), QStringLiteral("Gelöst: 1 von 8"));
}

// The set-up comes first, so that the nodes are marked on the trap graph. Station 3 itself opens
// only the replay, hence the check window is opened from the menu here.
TEST_F(Lesson, TheCliqueMarkedOnTheDrawingIsTakenAsTheAnswer) {
  Click(Window().StationButtons[2]);
  Click(Window().SetUpButton);
  MenuEntry(QStringLiteral("Clique prüfen …"))->trigger();
  klikan::CliqueCheckWindow& check = *program.Windows->Find<klikan::CliqueCheckWindow>();
  // Marks the clique of four; TakeButton then writes the marked nodes into the answer field,
  // separated by blanks.
  for (const char* node : {"3", "5", "6", "7"}) check.Toggle(node);
  Click(Window().TakeButton);
  EXPECT_EQ(Window().AnswerEdit->text(), QStringLiteral("3 5 6 7"));
  Click(Window().CheckButton);
  EXPECT_TRUE(Window().Solved(2));
}

// Station 8 is the last one, so there is no next, and its question shows two buttons in place of
// the answer field.
TEST_F(Lesson, AYesOrNoIsAnsweredByItsButtonOnTheGraphShown) {
  Click(Window().StationButtons[7]);
  EXPECT_FALSE(Window().NextButton->isEnabled());
  EXPECT_TRUE(Window().YesButton->isVisibleTo(&Window()));
  EXPECT_FALSE(Window().AnswerEdit->isVisibleTo(&Window()));
  Click(Window().SetUpButton);
  // "Existenz:" answers from the greedy list, which lacks the clique of four.
  EXPECT_EQ(Form().Edit2->text(), QStringLiteral("Nein"));
  // "Nein" agrees with "Existenz:" but is wrong, since the graph does contain 3-5-6-7. The wrong
  // answer must leave the station open for a second try.
  Click(Window().NoButton);
  EXPECT_FALSE(Window().Solved(7));
  EXPECT_TRUE(Window().VerdictLabel->text().startsWith(QStringLiteral("Nicht ganz. Tipp:")));
  Click(Window().YesButton);
  EXPECT_TRUE(Window().Solved(7));
  EXPECT_EQ(Window().VerdictLabel->text(), QStringLiteral("Richtig!"));
}

// Ties three things together: each line of the guide must appear in the text, and its caption must
// be an entry of the drawing's menu. A window added to the guide but not to the menu fails here.
TEST_F(Lesson, TheLastStationExplainsEveryNewWindowAndHowToOpenIt) {
  Click(Window().StationButtons[7]);
  const QString text = Window().TextLabel->text();
  EXPECT_TRUE(text.contains(QStringLiteral("Rechtsklick auf die Zeichnung oder die Liste")));
  for (const lesson::GuideLine& guide : lesson::WindowGuide()) {
    const QString line = QString::fromStdString("• " + guide.caption + " " + guide.line);
    EXPECT_TRUE(text.contains(line)) << line.toStdString();
    EXPECT_NE(MenuEntry(QString::fromStdString(guide.caption)), nullptr) << guide.caption;
  }
}

TEST_F(Lesson, EveryControlIsNamedAndEscapeClosesIt) {
  for (std::size_t i = 0; i < Window().StationButtons.size(); ++i) {
    EXPECT_TRUE(Window().StationButtons[i]->accessibleName().startsWith(
        QStringLiteral("Station %1: ").arg(i + 1)));
  }
  EXPECT_EQ(Window().AnswerEdit->accessibleName(), QStringLiteral("Antwort:"));
  Window().activateWindow();
  // Waits until the window is really active before the key is sent, since activation may arrive
  // later than the call.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QTest::keyClick(&Window(), Qt::Key_Escape);
  EXPECT_FALSE(Window().isVisible());
}

// A teacher opens the lesson from the main window by Ctrl+L, whatever has the focus there.
TEST_F(Lesson, CtrlLOpensItFromTheMainWindow) {
  // The fixture has already opened the lesson; without closing it the last check would hold even
  // if the shortcut did nothing.
  Window().close();
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Form().ListBox1->setFocus();
  // Sent to the list that has the focus, not to the window, so the shortcut must work from inside
  // a control.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(Window().isVisible());
}

}  // namespace
