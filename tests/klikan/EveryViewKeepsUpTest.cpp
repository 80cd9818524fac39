// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "cliques/SearchRecording.h"
#include "heuristic/Unit6.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "klikan/SearchReplayWindow.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;

// Declared ahead because Row and the fixture need each other: an action takes the fixture by
// reference, and the fixture has Row as its parameter type.
class EveryView;

// The graph the windows are opened on, and whether a search has already filled the found list;
// StartAt carries it out.
enum class Start { Example1, Example1Searched, SmallGraphSearched };
// Who owns the shared choice after the action: nobody, the exact solution window, or the main
// window's found list.
enum class ChoiceAfter { None, Exact, FoundList };

// One action of the main window, and what every open window shows after it.
struct Row {
  // Becomes the end of the test's name, so it must be unique among the rows and made of letters,
  // digits or underscores.
  const char* name;
  Start start;
  std::function<void(EveryView&)> action;
  const char* largest;
  // Empty when the found list cannot be compared with the graph, as after an action that changed
  // the graph without a new search.
  const char* missing;
  // The replay starts again on these nodes; none: it stays where it was.
  std::optional<std::vector<std::string>> replayedNodes;
  ChoiceAfter choice;
};

class EveryView : public BuildModeTest, public ::testing::WithParamInterface<Row> {
 public:
  // The rows' actions are functions outside the class, so what they use is made public here: Click
  // by a forwarding method, the others by using declarations.
  void Click(QWidget* control) { BuildModeTest::Click(control); }
  using BuildModeTest::AnswerDialogs;
  using BuildModeTest::ChooseItem;
  using BuildModeTest::Form;
  using BuildModeTest::JoinNodes;
  using BuildModeTest::PlaceNode;
  // A member, so that files written by an action exist until the test has ended.
  testsupport::TempFolder folder;

 protected:
  // Dereferenced unchecked, like Replay below: both are valid only after OpenEveryView has opened
  // the windows.
  klikan::ExactSolutionWindow& Exact() {
    return *program.Windows->Find<klikan::ExactSolutionWindow>();
  }
  klikan::SearchReplayWindow& Replay() {
    return *program.Windows->Find<klikan::SearchReplayWindow>();
  }
  heuristic::TForm6& Heuristic() { return *program.Form6; }

  void StartAt(Start start) {
    if (start == Start::SmallGraphSearched) {
      BuildSmallGraph();
    } else {
      ChooseItem(0);
    }
    // Only Example1 goes without a search, so that the "Berechnen" row can show what the first one
    // does.
    if (start != Start::Example1) Click(Form().BitBtn6);
  }

  // Every window beyond the main one open, each showing something of the graph as it is.
  void OpenEveryView() {
    MenuEntry(QStringLiteral("Exakte Lösung …"))->trigger();
    MenuEntry(QStringLiteral("Suche Schritt für Schritt …"))->trigger();
    // Three steps take the replay to position 3. A replay that started again is at 0, so the test
    // can tell the two apart.
    for (int i = 0; i < 3; ++i) Click(Replay().StepButton);
    Click(Form().BitBtn10);
    // Switched on before the walk is started, so that the walk ends with marks in the picture.
    Heuristic().MenuExpectedValues->setChecked(true);
    Click(Heuristic().BitBtn1);
    ASSERT_TRUE(Heuristic().Image1->HasMarks());
    // Comes last so that the exact solution window owns the choice when the action begins; a row
    // expecting Exact checks that the action left this alone.
    Exact().CliqueList->setCurrentRow(0);
    ASSERT_EQ(program.Current.Chosen().owner, &Exact());
  }
};

TEST_P(EveryView, ShowsTheStateTheActionLeaves) {
  const Row& row = GetParam();
  StartAt(row.start);
  OpenEveryView();
  row.action(*this);

  EXPECT_EQ(Exact().LargestLabel->text().toStdString(), row.largest);
  EXPECT_EQ(Exact().MissingLabel->text().toStdString(), row.missing);
  // An optional holding an empty list is not the same as none. Reset expects a replay started
  // again on no nodes, while a cancelled export expects it untouched at position 3.
  if (row.replayedNodes) {
    EXPECT_EQ(Replay().Replay().Position(), 0U);
    const platform::TextList& nodes = Replay().Replay().Recording().Nodes();
    EXPECT_EQ(std::vector<std::string>(nodes.begin(), nodes.end()), *row.replayedNodes);
  } else {
    EXPECT_EQ(Replay().Replay().Position(), 3U);
  }
  // Expected values belong to a walk on the graph as it is.
  EXPECT_EQ(Heuristic().Image1->HasMarks(), !row.replayedNodes.has_value());

  // Compared as a bare address, since the owner may be a window or a list box.
  const void* owner = program.Current.Chosen().owner;
  switch (row.choice) {
    case ChoiceAfter::None:
      EXPECT_EQ(owner, nullptr);
      EXPECT_TRUE(Form().Image1->GetOverlay().empty());
      break;
    case ChoiceAfter::Exact:
      EXPECT_EQ(owner, &Exact());
      EXPECT_EQ(Exact().CliqueList->currentRow(), 0);
      EXPECT_FALSE(Form().Image1->GetOverlay().empty());
      break;
    case ChoiceAfter::FoundList:
      EXPECT_EQ(owner, Form().ListBox1);
      EXPECT_EQ(Exact().CliqueList->currentRow(), -1);
      break;
  }
  // A list that does not own the choice must not show a selected row. With None as the expected
  // choice, both this check and the next one apply.
  if (row.choice != ChoiceAfter::FoundList) {
    EXPECT_EQ(Form().ListBox1->currentRow(), -1);
  }
  if (row.choice != ChoiceAfter::Exact) {
    EXPECT_EQ(Exact().CliqueList->currentRow(), -1);
  }
}

// Must stand above Rows, which copies it: within one source file such objects are initialised in
// the order of their definitions.
const std::vector<std::string> Example1Nodes{"0", "1", "2", "3", "4", "5", "6", "7", "8"};

// Two named nodes and their edge, the picture dialog cancelled.
void ImportTwoNodes(EveryView& view) {
  // The nodes go in one file and the edge in another. The import works without a picture, and its
  // graph replaces the one on show.
  testsupport::WriteBytes(view.folder.Path("n.txt"), "a\r\nb\r\n");
  testsupport::WriteBytes(view.folder.Path("e.txt"), "a-b\r\n");
  view.AnswerDialogs(std::nullopt, view.folder.Path("n.txt"), view.folder.Path("e.txt"));
  view.Click(view.Form().BitBtn4);
}

// PlaceNode takes a place in the drawing, not a node's name. In the small graph node "0" stands on
// place 7, so PlaceNode(7) is refused, while places 0 and 5 are free. JoinNodes(0, 1) is refused
// because that edge exists, and 0-2 closes the triangle, which raises the largest clique from 2 to
// 3. "1 von 6" means that the found list lacks one of the six maximal cliques of graph 1. Sorting
// or thinning that list drops the choice but leaves the replay where it was.
const Row Rows[] = {
    {"GraphSelection", Start::Example1Searched, [](EveryView& v) { v.ChooseItem(1); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "",
     std::vector<std::string>{"0", "1", "2", "3", "4"}, ChoiceAfter::None},
    {"Reset", Start::Example1Searched, [](EveryView& v) { v.Click(v.Form().BitBtn8); },
     "Es ist kein Graph vorhanden.", "", std::vector<std::string>{}, ChoiceAfter::None},
    {"ImportWithThePictureDialogCancelled", Start::SmallGraphSearched, ImportTwoNodes,
     "Die größte Clique hat 2 Knoten, z. B. (a-b).", "", std::vector<std::string>{"a", "b"},
     ChoiceAfter::None},
    {"ImportRefused", Start::SmallGraphSearched,
     [](EveryView& v) {
       // With every dialog refused the small graph is still gone: the views are expected to show
       // example graph 1.
       v.AnswerDialogs(std::nullopt, std::nullopt, std::nullopt);
       v.Click(v.Form().BitBtn4);
     },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "", Example1Nodes, ChoiceAfter::None},
    {"ExportCancelled", Start::SmallGraphSearched,
     [](EveryView& v) {
       // A cancelled export changes nothing, so the replay, the comparison and the choice all
       // stay.
       v.AnswerDialogs(std::nullopt, std::nullopt, std::nullopt);
       v.Click(v.Form().BitBtn5);
     },
     "Die größte Clique hat 2 Knoten, z. B. (0-1).", "Es fehlen in der Liste: 0 von 2",
     std::nullopt, ChoiceAfter::Exact},
    {"Knoten", Start::SmallGraphSearched, [](EveryView& v) { v.PlaceNode(0); },
     "Die größte Clique hat 2 Knoten, z. B. (0-1).", "", std::vector<std::string>{"0", "1", "2"},
     ChoiceAfter::None},
    {"Kante", Start::SmallGraphSearched, [](EveryView& v) { v.JoinNodes(0, 2); },
     "Die größte Clique hat 3 Knoten, z. B. (0-1-2).", "", std::vector<std::string>{"0", "1", "2"},
     ChoiceAfter::None},
    {"DelPos", Start::SmallGraphSearched, [](EveryView& v) { v.Form().BitBtn11Click(); },
     "Die größte Clique hat 2 Knoten, z. B. (0-1).", "Es fehlen in der Liste: 0 von 2",
     std::nullopt, ChoiceAfter::None},
    {"Berechnen", Start::Example1, [](EveryView& v) { v.Click(v.Form().BitBtn6); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "Es fehlen in der Liste: 1 von 6",
     std::nullopt, ChoiceAfter::None},
    {"RedundanzVermeiden", Start::Example1Searched, [](EveryView& v) { v.Click(v.Form().Button3); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "Es fehlen in der Liste: 1 von 6",
     std::nullopt, ChoiceAfter::None},
    {"Aufsteigend", Start::Example1Searched, [](EveryView& v) { v.Click(v.Form().Button4); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "Es fehlen in der Liste: 1 von 6",
     std::nullopt, ChoiceAfter::None},
    {"Absteigend", Start::Example1Searched, [](EveryView& v) { v.Click(v.Form().Button5); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "Es fehlen in der Liste: 1 von 6",
     std::nullopt, ChoiceAfter::None},
    {"KnotenRefused", Start::SmallGraphSearched, [](EveryView& v) { v.PlaceNode(7); },
     "Die größte Clique hat 2 Knoten, z. B. (0-1).", "Es fehlen in der Liste: 0 von 2",
     std::nullopt, ChoiceAfter::Exact},
    {"KanteRefused", Start::SmallGraphSearched, [](EveryView& v) { v.JoinNodes(0, 1); },
     "Die größte Clique hat 2 Knoten, z. B. (0-1).", "Es fehlen in der Liste: 0 von 2",
     std::nullopt, ChoiceAfter::Exact},
    // The search leaves the free node out: the graph changed under every view.
    {"BerechnenLeavesOutAFreeNode", Start::SmallGraphSearched,
     [](EveryView& v) {
       // The new node has no edge, and the search takes it out again. The node names end as they
       // began, yet the replay must start again and the expected values must go.
       v.PlaceNode(5);
       v.Click(v.Form().BitBtn6);
     },
     "Die größte Clique hat 2 Knoten, z. B. (0-1).", "Es fehlen in der Liste: 0 von 2",
     std::vector<std::string>{"0", "1", "2"}, ChoiceAfter::None},
    {"Beantworten", Start::Example1Searched, [](EveryView& v) { v.Click(v.Form().BitBtn7); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "Es fehlen in der Liste: 1 von 6",
     std::nullopt, ChoiceAfter::FoundList},
    {"ChoiceInTheFoundList", Start::Example1Searched,
     [](EveryView& v) { v.Form().ListBox1->setCurrentRow(2); },
     "Die größte Clique hat 4 Knoten, z. B. (0-1-3-4).", "Es fehlen in der Liste: 1 von 6",
     std::nullopt, ChoiceAfter::FoundList},
};

INSTANTIATE_TEST_SUITE_P(EveryAction, EveryView, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           // Gives names such as
                           // EveryAction/EveryView.ShowsTheStateTheActionLeaves/Reset in place of
                           // a running number, so that a failure names its action.
                           return std::string(info.param.name);
                         });

}  // namespace
