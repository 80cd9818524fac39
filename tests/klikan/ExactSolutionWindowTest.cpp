// SPDX-License-Identifier: MIT
#include "klikan/ExactSolutionWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BuildModeFixture.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "common/BuildMenu.h"
#include "graph/ExampleGraphs.h"
#include "graph/ExamplePictures.h"
#include "klikan/CliqueCheckWindow.h"
#include "klikan/ContextMenu.h"
#include "klikan/DrawingMarks.h"
#include "klikan/ExactReplayWindow.h"
#include "klikan/MarkColours.h"
#include "klikan/MenuWindows.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/UnknownPlaces.h"
#include "klikan/WindowRegistry.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/PictureBox.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;
using testsupport::Rgb;

// The main window on example graph 1, the exact solution opened from its menu.
class ExactSolution : public BuildModeTest {
 protected:
  // Tests start on item 0, example graph 1. Those that place nodes by hand switch to item 2 before
  // they do so.
  ExactSolution() { ChooseItem(0); }

  // Looks the window up again at each call and dereferences the result unchecked. The window is
  // made when it is first opened, so Open() has to come before this.
  klikan::ExactSolutionWindow& Window() {
    return *program.Windows->Find<klikan::ExactSolutionWindow>();
  }

  // This overload hides the fixture's MenuEntry(text), so the call has to name BuildModeTest. A
  // test that wants another window's entry qualifies the name in the same way.
  QAction* MenuEntry() { return BuildModeTest::MenuEntry(QStringLiteral("Exakte Lösung …")); }

  // ASSERT_NE returns from the function it stands in, which therefore has to be void. A missing
  // entry is recorded as a failure and trigger() is not reached.
  void Open() {
    ASSERT_NE(MenuEntry(), nullptr);
    MenuEntry()->trigger();
  }

  // Asks the row model, not the painted list, so the text is the one already fitted to the list's
  // width. A role without a value comes back as an empty string.
  QString Row(int i, int role = Qt::DisplayRole) {
    return Window().CliqueRows->index(i).data(role).toString();
  }

  // The number of rows comes from the view and their texts from the model, so a view out of step
  // with its model shows up too. The texts include the "fehlt in der Liste" suffix. With
  // std::string, gtest prints both sides readably when a comparison fails.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Window().CliqueList->count(); ++i) lines.push_back(Row(i).toStdString());
    return lines;
  }

  // Lets the window catch up with what a handler changed.
  static void Settle() { QCoreApplication::processEvents(); }
};

// The search runs before the window opens, so the first filling of the window already has a found
// list to compare with.
TEST_F(ExactSolution, ListsEveryMaximalCliqueAndWhatTheSearchMissed) {
  Click(Form().BitBtn6);
  Open();
  ASSERT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Cliquen-Problem: Exakte Lösung"));
  // Larger cliques come first: four members, then three, then the pairs, and equal sizes follow
  // the order of their nodes. Only (7-8) carries the suffix, and it is the 1 of 6 that
  // MissingLabel counts below.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"(0-1-3-4)", "(2-4-5)", "(4-7)", "(5-8)", "(6-7)",
                                               "(7-8)  fehlt in der Liste"}));
  EXPECT_EQ(Window().HeadingLabel->text(),
            QStringLiteral("Alle maximalen Cliquen, die größten zuerst:"));
  EXPECT_EQ(Window().LargestLabel->text(),
            QStringLiteral("Die größte Clique hat 4 Knoten, z. B. (0-1-3-4)."));
  // "ebenfalls" belongs to the case where the list's largest clique is as large as the exact one,
  // here 4 and 4. Where the list falls short, the sentence gives its size alone.
  EXPECT_EQ(Window().ListLabel->text(), QStringLiteral("Die Liste erreicht ebenfalls 4."));
  // No k has been answered yet, as BitBtn7 was not pressed, so there is nothing to compare.
  EXPECT_TRUE(Window().AnswerLabel->text().isEmpty());
  EXPECT_EQ(Window().MissingLabel->text(), QStringLiteral("Es fehlen in der Liste: 1 von 6"));
  EXPECT_TRUE(Window().PlacesLabel->text().isEmpty());
}

// "Beantworten!" counts (Al-AL-b); the exact window reads the same graph, and says
// how it took the names that differ only in letter case.
TEST_F(ExactSolution, AnswersAboutTheGraphTheSearchReadsWhereNamesDifferInLetterCase) {
  // Opened before the import, so the window has to take over the new graph while it is shown.
  Open();
  // No two names of example graph 1 differ in letter case alone, so there is nothing to explain.
  EXPECT_EQ(Window().LetterCaseLabel->text(), QString());
  testsupport::TempFolder folder;
  testsupport::WriteBytes(folder.Path("n.txt"), "Al\r\nAL\r\nb\r\n");
  // No line joins AL to b. The three nodes are still one clique, because Al-b counts for AL as
  // well when letter case is ignored. Read strictly by spelling, the result would be the two pairs
  // (Al-AL) and (Al-b).
  testsupport::WriteBytes(folder.Path("e.txt"), "Al-AL\r\nAl-b\r\n");
  // The answers are for the picture, the node file and the edge file, in this order; std::nullopt
  // cancels the picture dialog. They must be in place before the click that opens the dialogs.
  AnswerDialogs(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  Click(Form().BitBtn6);
  Settle();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"(Al-AL-b)"}));
  EXPECT_EQ(Window().LargestLabel->text(),
            QStringLiteral("Die größte Clique hat 3 Knoten, z. B. (Al-AL-b)."));
  // The search and the exact listing agree on the one clique, which holds only if both read the
  // names in the same way.
  EXPECT_EQ(Window().MissingLabel->text(), QStringLiteral("Es fehlen in der Liste: 0 von 1"));
  EXPECT_EQ(Window().LetterCaseLabel->text(),
            QStringLiteral("Al und AL: zwei Knoten, Kanten wie bei der Suche"));
  // The text must not want more width than the label has, or its end would be cut off.
  EXPECT_LE(Window().LetterCaseLabel->sizeHint().width(), Window().LetterCaseLabel->width());
  // BitBtn8 removes the graph, and the note about its names has to go with it.
  Click(Form().BitBtn8);
  Settle();
  EXPECT_EQ(Window().LetterCaseLabel->text(), QString());
}

// The window is opened once and stays open while the graph and the list change behind it. It
// catches up in the event loop, so each change is followed by Settle() before the labels are read.
TEST_F(ExactSolution, FollowsTheGraphAndTheListWhileShown) {
  Open();
  // Before "Berechnen!" nothing is missing from a list that was never made.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"(0-1-3-4)", "(2-4-5)", "(4-7)", "(5-8)", "(6-7)", "(7-8)"}));
  EXPECT_EQ(Window().ListLabel->text(),
            QStringLiteral("Die Liste ist noch leer: erst „Berechnen!“ drücken"));
  EXPECT_TRUE(Window().MissingLabel->text().isEmpty());
  // The graph is the same as before. Only the found list is new, and that alone has to bring the
  // count of missing cliques.
  Click(Form().BitBtn6);
  Settle();
  EXPECT_EQ(Window().MissingLabel->text(), QStringLiteral("Es fehlen in der Liste: 1 von 6"));
  // Another example graph also drops the list found for the first one, so ListLabel goes back to
  // the sentence for an empty list.
  ChooseItem(1);
  Settle();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"(0-1-3-4)", "(0-1-2)"}));
  EXPECT_EQ(Window().ListLabel->text(),
            QStringLiteral("Die Liste ist noch leer: erst „Berechnen!“ drücken"));
  Click(Form().BitBtn8);
  Settle();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Window().LargestLabel->text(), QStringLiteral("Es ist kein Graph vorhanden."));
  // From no graph at all to two nodes without an edge: the two states have different sentences,
  // though both leave the rows empty.
  ChooseItem(2);
  PlaceNode(3);
  PlaceNode(4);
  Settle();
  // A single node is not listed as a clique of one, so a graph without edges yields no rows.
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Window().LargestLabel->text(), QStringLiteral("Der Graph hat keine Kanten."));
  EXPECT_TRUE(Window().MissingLabel->text().isEmpty());
}

// Placing and joining leave the cached counts as they were; the window reads the lists.
TEST_F(ExactSolution, ListsAGraphJustBuiltBeforeAnySearch) {
  ChooseItem(2);
  // The small graph has the edges 0-1 and 1-2 but not 0-2, so its maximal cliques are two pairs
  // and no triangle.
  BuildSmallGraph();
  Open();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"(0-1)", "(1-2)"}));
  // Both cliques have two members; the example in the sentence is the first row of the listing.
  EXPECT_EQ(Window().LargestLabel->text(),
            QStringLiteral("Die größte Clique hat 2 Knoten, z. B. (0-1)."));
  EXPECT_EQ(Window().ListLabel->text(),
            QStringLiteral("Die Liste ist noch leer: erst „Berechnen!“ drücken"));
  EXPECT_TRUE(Window().MissingLabel->text().isEmpty());
}

// A graph whose largest clique, 3-4-5-6, the greedy search misses: it finds
// three nodes at most. Nodes "0" to "6" on the positions 0 to 6.
TEST_F(ExactSolution, SaysHowFarTheListFallsShortForTheKAnswered) {
  ChooseItem(2);
  for (int position = 0; position < 7; ++position) PlaceNode(position);
  // Pressed after the last PlaceNode() and before the first JoinNodes(), as in the other tests
  // here that draw edges.
  Click(Form().BitBtn11);
  // Six of the eleven edges join 3, 4, 5 and 6 completely. 0-4 and 0-6 add the triangle 0-4-6, 1-3
  // and 1-5 add 1-3-5, and 1-2 is a pair of its own. The triangles are what the greedy search can
  // end in instead of the clique of four.
  for (const auto& [first, second] : std::vector<std::pair<int, int>>{{0, 4},
                                                                      {0, 6},
                                                                      {1, 2},
                                                                      {1, 3},
                                                                      {1, 5},
                                                                      {3, 4},
                                                                      {3, 5},
                                                                      {3, 6},
                                                                      {4, 5},
                                                                      {4, 6},
                                                                      {5, 6}}) {
    JoinNodes(first, second);
  }
  Click(Form().BitBtn6);
  Open();
  // The largest clique heads the rows and is itself the one missing from the list.
  EXPECT_EQ(Lines().front(), "(3-4-5-6)  fehlt in der Liste");
  EXPECT_EQ(Window().LargestLabel->text(),
            QStringLiteral("Die größte Clique hat 4 Knoten, z. B. (3-4-5-6)."));
  EXPECT_EQ(Window().ListLabel->text(), QStringLiteral("Die Liste erreicht 3."));
  // One answered k with the sentence expected for it. The evidence is an entry of the list, so it
  // is empty where the list says Nein.
  struct Answered {
    int k;
    const char* answer;
    const char* evidence;
  };
  // The exact size is 4 and the list reaches 3, so an answer is Ja when k is at most that size.
  // For k = 4 the two disagree, for k = 3 both say Ja, for k = 5 both say Nein. 5 comes last
  // because the check after the loop still relies on it.
  for (const Answered& a :
       {Answered{4, "Für k = 4: exakt Ja, laut Liste Nein.", ""},
        Answered{3, "Für k = 3: exakt Ja, laut Liste auch Ja.", "Beleg aus der Liste: (0-4-6)"},
        Answered{5, "Für k = 5: exakt Nein, laut Liste auch Nein.", ""}}) {
    // Setting k changes no answer by itself; the click on BitBtn7 gives the main window's answer,
    // which the exact window then comments on.
    StepTo(Form().UpDown1, a.k);
    Click(Form().BitBtn7);
    Settle();
    EXPECT_EQ(Window().AnswerLabel->text().toStdString(), a.answer);
    EXPECT_EQ(Window().EvidenceLabel->text().toStdString(), a.evidence);
  }
  // An edge more, and the list no longer belongs to the graph.
  JoinNodes(2, 3);
  // The edge 2-3 completes the triangle 1-2-3 but leaves the largest clique at four members, so
  // what changes below comes from the outdated list and not from a new maximum.
  Settle();
  EXPECT_EQ(Window().ListLabel->text(),
            QStringLiteral("Die Liste gehört zu einem früheren Graphen"));
  // The exact half is still given for k = 5, while the half about the list is dropped. The suffix
  // and the count of missing cliques go for the same reason: a list of another graph says nothing
  // about this one.
  EXPECT_EQ(Window().AnswerLabel->text(), QStringLiteral("Für k = 5: exakt Nein."));
  EXPECT_EQ(Lines().front(), "(3-4-5-6)");
  EXPECT_TRUE(Window().MissingLabel->text().isEmpty());
}

// The found list keeps every run; an entry of a graph since undone is no
// clique of the graph on screen and neither counts nor stands as evidence.
TEST_F(ExactSolution, JudgesTheListOnTheGraphAsItIsAfterAnUndo) {
  ChooseItem(2);
  for (int position = 0; position < 8; ++position) PlaceNode(position);
  Click(Form().BitBtn11);
  // Taking an initializer_list lets the edges be written as plain pairs of positions, for the
  // first graph and for the later additions.
  const auto join = [this](std::initializer_list<std::pair<int, int>> edges) {
    for (const auto& [first, second] : edges) JoinNodes(first, second);
  };
  // Eleven edges, among them the six that join 3, 5, 6 and 7 completely. This is the graph the
  // test returns to, and 4 is its largest size.
  join({{0, 7}, {1, 5}, {1, 6}, {2, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {5, 6}, {5, 7}, {6, 7}});
  Open();
  Click(Form().BitBtn6);
  // Node 2 is already joined to 3. With 5, 6 and 7 added, 2-3-5-6-7 becomes a clique of five, and
  // the second run puts it into the list.
  join({{2, 5}, {2, 6}, {2, 7}});
  Click(Form().BitBtn6);
  // One undo for each of the three edges just joined. 14 edges go back to 11, which the next line
  // makes sure of before anything is concluded from it.
  for (int i = 0; i < 3; ++i) Form().BuildMenu1->Undo->trigger();
  ASSERT_EQ(Form().Store.EdgeList.Count(), 11);
  // A third run on the graph as undone, so that the list belongs to the graph on screen again. The
  // entries of the second run stay in it beside the new ones.
  Click(Form().BitBtn6);
  // k = 5 is the size that only an outdated entry reaches, so the main window and the exact window
  // have to differ here.
  StepTo(Form().UpDown1, 5);
  Click(Form().BitBtn7);
  Settle();
  // The second run's six entries through 2-5 are no cliques now. The main
  // window answers from its list as it always did.
  EXPECT_EQ(Form().Edit2->text(), QStringLiteral("Ja"));
  EXPECT_EQ(Form().Edit3->text(), QStringLiteral("5"));
  // The clique of five is gone with its edges, so the exact maximum is back at 4.
  EXPECT_EQ(Window().LargestLabel->text(),
            QStringLiteral("Die größte Clique hat 4 Knoten, z. B. (3-5-6-7)."));
  // The outdated entry with five members does not count. Among the entries that are still cliques,
  // the largest has three.
  EXPECT_EQ(Window().ListLabel->text(), QStringLiteral("Die Liste erreicht 3."));
  EXPECT_EQ(Window().StaleLabel->text(),
            QStringLiteral("6 Einträge der Liste sind keine Clique mehr."));
  // The list's half says Nein although Edit2 shows Ja, because entries that are no longer cliques
  // are left out.
  EXPECT_EQ(Window().AnswerLabel->text(),
            QStringLiteral("Für k = 5: exakt Nein, laut Liste auch Nein."));
  // Names the entry behind the main window's Ja and says why it does not count: its edges 2-5, 2-6
  // and 2-7 were undone.
  EXPECT_EQ(Window().EvidenceLabel->text(),
            QStringLiteral("(2-3-5-6-7): keine Clique des jetzigen Graphen"));
}

TEST_F(ExactSolution, TheCurrentRowStandsOutAndLongTextsEndInAnEllipsis) {
  Open();
  Window().CliqueList->setCurrentRow(1);
  Settle();
  klikan::RowListView* list = Window().CliqueList;
  // Painted pixels are compared, since the colours of a row are decided when it is drawn.
  // visualRect() gives viewport coordinates, which is why the viewport is grabbed and not the
  // whole list.
  const QImage shown = list->viewport()->grab().toImage();
  const QRect current = list->visualRect(Window().CliqueRows->index(1));
  // Row 2 stands for the rows that are not current. Both samples are taken near the right end of
  // the row, clear of the short texts at its start.
  const QRect other = list->visualRect(Window().CliqueRows->index(2));
  // Yellow behind the current row, navy behind the others.
  const QColor currentBack = shown.pixelColor(current.right() - 4, current.center().y());
  // The yellow is tested by bounds, so its exact shade may vary; the navy further down must match
  // exactly.
  EXPECT_GT(currentBack.red(), 200);
  EXPECT_GT(currentBack.green(), 200);
  EXPECT_LT(currentBack.blue(), 80);
  EXPECT_EQ(shown.pixel(other.right() - 4, other.center().y()), qRgb(0, 0, 128));

  // One clique of twelve long names: the line and the example are cut between members.
  program.Current.Change(graph::Change::Graph, [](graph::AnalysisStore& store) {
    // Both lists are emptied and filled within one Change(), so the window is not told of a
    // half-built graph.
    store.NodeList = {};
    store.EdgeList = {};
    for (int i = 0; i < 12; ++i) store.NodeList.Add("Knoten" + std::to_string(i));
    // b starts above a, so each pair is joined once: 12 * 11 / 2 = 66 edges, which make the twelve
    // nodes one clique.
    for (int a = 0; a < 12; ++a) {
      for (int b = a + 1; b < 12; ++b) {
        store.EdgeList.Add("Knoten" + std::to_string(a) + "-Knoten" + std::to_string(b));
      }
    }
  });
  Settle();
  const QString line = Row(0);
  // The cut falls after a hyphen, so the last name shown is complete and what is left out starts
  // with a whole name.
  EXPECT_TRUE(line.endsWith(QStringLiteral("-…"))) << line.toStdString();
  // Without its last character, the ellipsis, the shortened row has to be the beginning of the
  // tooltip, which holds the full one.
  EXPECT_TRUE(Row(0, Qt::ToolTipRole).startsWith(line.chopped(1))) << line.toStdString();
  // Measured with the list's own font: the ellipsis has to fit into the width as well.
  EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(line), list->viewport()->width());
  const QString largest = Window().LargestLabel->text();
  EXPECT_TRUE(largest.endsWith(QStringLiteral("…"))) << largest.toStdString();
  EXPECT_TRUE(Window().LargestLabel->toolTip().startsWith(
      QStringLiteral("Die größte Clique hat 12 Knoten, z. B. (Knoten0-Knoten1-")));
}

// K15's sentences need two rows of their labels, and are shown whole in them.
TEST_F(ExactSolution, ASentenceTooLongForOneRowIsShownWholeInTwo) {
  program.Current.Change(graph::Change::Graph, [](graph::AnalysisStore& store) {
    // Fifteen nodes with short names, joined completely by 15 * 14 / 2 = 105 edges. The sentences
    // outgrow one row but still fit into two, unlike those with the twelve long names.
    store.NodeList = {};
    store.EdgeList = {};
    for (int i = 0; i < 15; ++i) store.NodeList.Add(std::to_string(i));
    for (int a = 0; a < 15; ++a) {
      for (int b = a + 1; b < 15; ++b)
        store.EdgeList.Add(std::to_string(a) + "-" + std::to_string(b));
    }
  });
  // The evidence sentence needs an entry of the list with fifteen members, so the search has to
  // run on this graph before k = 15 is answered.
  Click(Form().BitBtn6);
  Open();
  StepTo(Form().UpDown1, 15);
  Click(Form().BitBtn7);
  Settle();
  // One label with its text as broken into rows and the same sentence in one piece. Removing the
  // line break from the first gives the second.
  struct Sentence {
    QLabel* label;
    QString shown;
    QString whole;
  };
  // Both breaks come right after a hyphen, so no number is split: the first sentence goes on with
  // 5, the second with 12.
  for (const auto& [label, shown, whole] : std::vector<Sentence>{
           {Window().LargestLabel,
            QStringLiteral(
                "Die größte Clique hat 15 Knoten, z. B. (0-1-2-3-4-\n5-6-7-8-9-10-11-12-13-14)."),
            QStringLiteral(
                "Die größte Clique hat 15 Knoten, z. B. (0-1-2-3-4-5-6-7-8-9-10-11-12-13-14).")},
           {Window().EvidenceLabel,
            QStringLiteral("Beleg aus der Liste: (0-1-2-3-4-5-6-7-8-9-10-11-\n12-13-14)"),
            QStringLiteral("Beleg aus der Liste: (0-1-2-3-4-5-6-7-8-9-10-11-12-13-14)")}}) {
    EXPECT_EQ(label->text(), shown);
    // A handout prints the sentence, not its rows.
    EXPECT_EQ(platform::FullText(label), whole);
    // A tooltip is for text that was cut. Here nothing is left out, so there must be none.
    EXPECT_TRUE(label->toolTip().isEmpty()) << label->toolTip().toStdString();
    // Checked row by row, as the width of the whole text would say nothing about a label with a
    // line break.
    for (const QString& row : shown.split(u'\n')) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(row), label->width()) << row.toStdString();
    }
    // The label must have grown to two lines, or the second row would be hidden although the text
    // contains it.
    EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing());
  }
  // The rows below make room for the second ones.
  EXPECT_GE(Window().ListLabel->y(), Window().LargestLabel->geometry().bottom());
  EXPECT_GE(Window().MissingLabel->y(), Window().EvidenceLabel->geometry().bottom());
}

// The rows of example graph 1's six maximal cliques, made as a view asks.
TEST(ExactCliqueRows, ARowAskedForAgainIsCountedOnceAndOnlyACutRowHasATooltip) {
  // The model is tested without a window, filled from the example graph's own lists.
  const platform::TextList edges = graph::ExampleGraph1().edges;
  const cliques::MaximalCliqueList listing(
      cliques::ReadIdGraph(graph::ExampleGraph1().nodes, edges, edges.Count()));
  // The six flags handed to Show() below go with the six cliques, so the count is made sure of
  // first.
  ASSERT_EQ(listing.Count(), 6U);
  const QFontMetrics metrics(platform::CourierNew({.pixels = 11}));
  klikan::ExactCliqueRows rows(nullptr);
  // Returns the QVariant itself, because the test has to tell a missing tooltip from an empty one.
  const auto row = [&rows](int i, int role = Qt::DisplayRole) { return rows.index(i).data(role); };
  // No clique is flagged as missing, so no row gets a suffix, and 1000 pixels are wide enough for
  // the whole texts.
  rows.Show(listing, std::vector<bool>(6, false), metrics, 1000);
  // Show() makes no row text; that waits until a view asks for a row.
  EXPECT_EQ(rows.RowsMade(), 0U);
  // Asked three times in two roles, row 0 is still made once: the text and the tooltip come from
  // the same kept result.
  for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::DisplayRole}) row(0, role);
  EXPECT_EQ(rows.RowsMade(), 1U);
  row(1);
  EXPECT_EQ(rows.RowsMade(), 2U);
  // Whole on a wide list; on a narrow one cut, with the whole row as its tooltip.
  EXPECT_EQ(row(0).toString(), QStringLiteral("(0-1-3-4)"));
  // An invalid value, not an empty string, is what says that there is no tooltip.
  EXPECT_FALSE(row(0, Qt::ToolTipRole).isValid());
  // The width holds the seven characters "(0-1-3-". That is too narrow for the nine of row 0 and
  // enough for the five of "(5-8)", so one listing gives a cut row and a whole one. Show() must
  // also forget the rows already made, or row 0 would still come back whole.
  rows.Show(listing, std::vector<bool>(6, false), metrics, metrics.horizontalAdvance("(0-1-3-"));
  EXPECT_NE(row(0).toString(), QStringLiteral("(0-1-3-4)"));
  EXPECT_EQ(row(0, Qt::ToolTipRole).toString(), QStringLiteral("(0-1-3-4)"));
  EXPECT_EQ(row(3).toString(), QStringLiteral("(5-8)"));
  EXPECT_FALSE(row(3, Qt::ToolTipRole).isValid());
}

// The selection goes with the mark, not only the current row.
TEST_F(ExactSolution, NoRowStaysSelectedWhenTheMarkGoesElsewhereOrTheWindowIsHidden) {
  Click(Form().BitBtn6);
  Open();
  Settle();
  // Counts in the selection model, as current row and selection are separate states in Qt and
  // setting the current row to -1 need not be all that a view shows.
  const auto selected = [this] {
    return Window().CliqueList->selectionModel()->selectedIndexes().size();
  };
  Window().CliqueList->setCurrentRow(5);
  ASSERT_EQ(selected(), 1);
  // A choice in the main window's list takes the mark over. The exact window has to let go at
  // once, as there is no Settle() before the checks.
  Form().ListBox1->setCurrentRow(0);
  EXPECT_EQ(Window().CliqueList->currentRow(), -1);
  EXPECT_EQ(selected(), 0);
  Window().CliqueList->setCurrentRow(2);
  ASSERT_EQ(selected(), 1);
  // Hiding does not remove the window from the registry, so Window() still finds it and its list
  // can be checked afterwards.
  Window().hide();
  EXPECT_EQ(Window().CliqueList->currentRow(), -1);
  EXPECT_EQ(selected(), 0);
}

// Every window that marks the drawing, open over a picture the programs did not
// draw and over one they drew.
TEST_F(ExactSolution, EveryMarkingWindowSaysWhenTheDrawingsNodePlacesAreUnknown) {
  // The labels are given as functions because the windows do not exist until their entries are
  // triggered further down; each function looks its window up when it is called.
  const std::vector<std::pair<QString, std::function<QLabel*()>>> windows{
      {QStringLiteral("Exakte Lösung …"), [&] { return Window().PlacesLabel; }},
      {QStringLiteral("Suche Schritt für Schritt …"),
       [&] { return program.Windows->Find<klikan::SearchReplayWindow>()->PlacesLabel; }},
      {QStringLiteral("Exakte Suche Schritt für Schritt …"),
       [&] { return program.Windows->Find<klikan::ExactReplayWindow>()->PlacesLabel; }},
      {QStringLiteral("Clique prüfen …"),
       [&] { return program.Windows->Find<klikan::CliqueCheckWindow>()->PlacesLabel; }},
  };
  // Lets pending updates run once, then compares the label of each window in the table. The menu
  // entry in the failure text tells which window differs.
  const auto expectLine = [&](const QString& line) {
    Settle();
    for (const auto& [entry, label] : windows)
      EXPECT_EQ(label()->text().toStdString(), line.toStdString()) << entry.toStdString();
  };
  testsupport::TempFolder folder;
  ChooseItem(2);
  PlaceNode(3);
  PlaceNode(4);
  Click(Form().BitBtn11);
  JoinNodes(0, 1);
  // The export appends the endings itself, so these names become graph.bmp, graph.txt and
  // edges.txt, which the imports below read by their full names.
  AnswerDialogs(folder.Path("graph"), folder.Path("graph"), folder.Path("edges"));
  Click(Form().BitBtn5);
  // The built-in picture stands for one that the export did not draw.
  ASSERT_TRUE(graph::BuiltInPicture().SaveToBitmap(folder.Path("other.bmp")));
  for (const auto& [entry, label] : windows) {
    ASSERT_NE(BuildModeTest::MenuEntry(entry), nullptr) << entry.toStdString();
    BuildModeTest::MenuEntry(entry)->trigger();
  }
  expectLine(QString());
  // The same node and edge files as in the export, with only the picture exchanged. The sentence
  // therefore has to come from the picture and not from the lists.
  AnswerDialogs(folder.Path("other.bmp"), folder.Path("graph.txt"), folder.Path("edges.txt"));
  Click(Form().BitBtn4);
  expectLine(klikan::UnknownPlacesSentence());
  // With the exported picture back, the places are known again and the sentence has to disappear
  // from the open windows.
  AnswerDialogs(folder.Path("graph.bmp"), folder.Path("graph.txt"), folder.Path("edges.txt"));
  Click(Form().BitBtn4);
  expectLine(QString());
}

TEST_F(ExactSolution, TheChosenCliqueIsMarkedInItsOwnColour) {
  Click(Form().BitBtn6);
  // A choice in the found list comes first, so the test also shows that the window's choice
  // replaces an earlier mark.
  Form().ListBox1->setCurrentRow(0);
  Open();
  Window().CliqueList->setCurrentRow(5);  // (7-8)
  // One mark at a time: the choice in the exact window clears the current row of the found list.
  EXPECT_EQ(Form().ListBox1->currentRow(), -1);
  EXPECT_EQ(ShownAtNode(7), Rgb(klikan::ExactMark.colour));
  EXPECT_EQ(ShownAtNode(8), Rgb(klikan::ExactMark.colour));
  // Node 0 belongs to the clique marked before and not to (7-8), so it must be white again.
  EXPECT_EQ(ShownAtNode(0), qRgb(255, 255, 255));
  // A choice in the found list takes over, and the window's choice goes.
  Form().ListBox1->setCurrentRow(0);
  EXPECT_EQ(Window().CliqueList->currentRow(), -1);
  EXPECT_EQ(ShownAtNode(0), Rgb(klikan::FoundMark.colour));
  EXPECT_EQ(ShownAtNode(7), qRgb(255, 255, 255));
  // A fresh choice, so that a mark is on the drawing when the window closes and the empty overlay
  // below is the result of closing.
  Window().CliqueList->setCurrentRow(1);
  Window().CloseButton->click();
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
}

// The events the window system makes of a right click and of the menu key.
TEST_F(ExactSolution, TheMenuOpensOnTheDrawingAndTheListByMouseAndMenuKey) {
  QMenu& menu = Form().ContextMenu1->Menu();
  // Sends the event straight to the widget, with the press in the widget's own coordinates and on
  // the screen. sendEvent() returns after the handling, so the menu can be checked at once. It is
  // hidden again at the end, or the next call would find it open already.
  const auto open = [&](QWidget* target, QContextMenuEvent::Reason reason, const char* how) {
    const QPoint press(23, 37);
    QContextMenuEvent event(reason, press, target->mapToGlobal(press));
    QApplication::sendEvent(target, &event);
    EXPECT_TRUE(menu.isVisible()) << how;
    // A click opens the menu with its top-left corner where the press was.
    if (reason == QContextMenuEvent::Mouse) {
      EXPECT_LE((menu.pos() - target->mapToGlobal(press)).manhattanLength(), 1) << how;
    }
    menu.hide();
  };
  open(Form().Image1, QContextMenuEvent::Mouse, "right button on the drawing");
  // Qt delivers mouse events of a scrolling view to its viewport, while the menu key goes to the
  // view itself; hence the two different targets for one list.
  open(Form().ListBox1->viewport(), QContextMenuEvent::Mouse, "right button on the list");
  open(Form().ListBox1, QContextMenuEvent::Keyboard, "menu key on the list");
  open(Form().BitBtn6, QContextMenuEvent::Keyboard, "menu key elsewhere");
  // With the mouse the menu belongs to the drawing and the list. The same button that opened it by
  // the menu key must not open it by a right click.
  QContextMenuEvent elsewhere(QContextMenuEvent::Mouse, QPoint(5, 5),
                              Form().mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Form().BitBtn6, &elsewhere);
  EXPECT_FALSE(menu.isVisible()) << "right button elsewhere";
  QStringList shown;
  for (const QAction* action : menu.actions()) {
    if (action->isVisible() && !action->isSeparator()) shown << action->text();
  }
  // Each window's entry with an access key of its own; the drawing's entries
  // follow, those of the build mode hidden outside it.
  QStringList expected;
  // The expected entries come from the registry, in its order, so a newly registered window is
  // covered without a change here.
  for (const klikan::WindowDescriptor& descriptor : klikan::RegisteredWindows())
    expected << descriptor.caption;
  expected << QStringLiteral("Bild speichern …") << QStringLiteral("Drucken …");
  EXPECT_EQ(shown, expected);
}

TEST_F(ExactSolution, EscapeClosesIt) {
  Open();
  Window().activateWindow();
  // The window has to be the active one before a key is sent to it, and activation is
  // asynchronous.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QTest::keyClick(&Window(), Qt::Key_Escape);
  EXPECT_FALSE(Window().isVisible());
}

}  // namespace
