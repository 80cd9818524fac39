// SPDX-License-Identifier: MIT
#include "klikan/ReductionWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "common/BuildMenu.h"
#include "graph/CurrentGraph.h"
#include "graph/ExampleGraphs.h"
#include "klikan/FormulaDrawingWindow.h"
#include "klikan/MenuWindows.h"
#include "platform/Announcer.h"
#include "reduction/FormulaCircle.h"
#include "support/HiddenEdges.h"

namespace {

using platform::TextList;

// klikan on example graph 1, the reduction opened from the drawing's menu.
class Reduction : public testsupport::BuildModeTest {
 protected:
  // GoogleTest's ASSERT macros cannot be used in a constructor, so a missing menu entry is
  // recorded with EXPECT and the null check keeps trigger() from being called on nothing. Example
  // graph 1 is chosen first, which is the graph a refused formula must leave in place.
  Reduction() {
    ChooseItem(0);
    QAction* entry = MenuEntry(QStringLiteral("Reduktion: Formel → Graph …"));
    EXPECT_NE(entry, nullptr);
    if (entry != nullptr) entry->trigger();
  }

  // Looks the window up again at each call; it relies on the constructor's menu entry having
  // opened it.
  klikan::ReductionWindow& Window() { return *program.Windows->Find<klikan::ReductionWindow>(); }

  // Goes the way a user goes: text into the box, then a click. The event loop is run once so that
  // whatever the click left in the queue is handled before a test reads labels, lists or the
  // store.
  void Build(const QString& formula) {
    Window().FormulaEdit->setText(formula);
    Click(Window().BuildButton);
    QCoreApplication::processEvents();
  }

  // Item texts in row order, turned into std::string so that a failed comparison prints them as
  // readable text.
  static std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
  }

  static std::vector<std::string> Texts(const TextList& list) {
    return std::vector<std::string>(list.begin(), list.end());
  }
};

// Built as a generator builds: one undo takes the whole graph back, one redo brings it again.
TEST_F(Reduction, TheFormulasGraphIsUndoneAndRedoneAsAWhole) {
  // The literals are numbered from left to right: 0 = a, 1 = ¬b, 2 = ¬a, 3 = b. An edge joins two
  // literals of different clauses unless one negates the other, so 0-2 and 1-3 drop out and 0-3
  // and 1-2 remain.
  Build(QStringLiteral("(a | !b) & (not a or b)"));
  ASSERT_EQ(Texts(Form().Store.EdgeList), (std::vector<std::string>{"0-3", "1-2"}));
  Form().BuildMenu1->Undo->trigger();
  EXPECT_TRUE(Texts(Form().Store.NodeList).empty());
  EXPECT_TRUE(Texts(Form().Store.EdgeList).empty());
  Form().BuildMenu1->Redo->trigger();
  EXPECT_EQ(Texts(Form().Store.NodeList), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(Texts(Form().Store.EdgeList), (std::vector<std::string>{"0-3", "1-2"}));
}

TEST_F(Reduction, BuildsTheFormulasGraphInTheBuildModeAsOneAnnouncedChange) {
  ASSERT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Cliquen-Problem: Reduktion"));
  int announcements = 0;
  graph::Changes heard;
  // The callback writes to both locals by reference. They are declared before the subscription, so
  // it is destroyed before they are.
  const graph::CurrentGraph::Subscription listening =
      program.Current.Subscribe([&](graph::Changes what) {
        ++announcements;
        heard = what;
      });
  Build(QStringLiteral("(a | !b) & (not a or b)"));
  // Each call overwrites heard, so the two checks on it cover the whole change only because there
  // was exactly one announcement.
  EXPECT_EQ(announcements, 1);
  EXPECT_TRUE(heard.Has(graph::Change::Graph));
  EXPECT_TRUE(heard.Has(graph::Change::Picture));
  EXPECT_EQ(Form().RadioGroup1->ItemIndex(), 2);
  EXPECT_FALSE(Form().GroupBox7->isHidden());
  EXPECT_TRUE(Form().Button2->isEnabled());
  EXPECT_EQ(Texts(Form().Store.NodeList), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(Texts(Form().Store.EdgeList), (std::vector<std::string>{"0-3", "1-2"}));
  // Drawn so that a literal and its negation are never seen joined.
  EXPECT_EQ(testsupport::HiddenEdges(std::vector<int>(Form().Store.NodePosition.begin(),
                                                      Form().Store.NodePosition.begin() + 4),
                                     {{0, 3}, {1, 2}}),
            std::vector<std::string>{});
  // The box is rewritten in one notation: |, !, & and the words not and or all come back as the
  // logic signs.
  EXPECT_EQ(Window().FormulaEdit->text(), QStringLiteral("(a ∨ ¬b) ∧ (¬a ∨ b)"));
  EXPECT_EQ(Window().BuiltLabel->text(),
            QStringLiteral("Gebaut: 4 Knoten, 2 Kanten. Die Formel ist genau dann erfüllbar, "
                           "wenn der Graph eine Clique aus 2 Knoten hat."));
  EXPECT_EQ(Lines(Window().LiteralList),
            (std::vector<std::string>{" 0 = a   (Klausel 1)", " 1 = ¬b   (Klausel 1)",
                                      " 2 = ¬a   (Klausel 2)", " 3 = b   (Klausel 2)"}));
  // Built again from the build mode, the graph starts afresh.
  Build(QStringLiteral("x1 ∧ x2"));
  // Each clause has a single literal, so the graph is two nodes and the one edge between them.
  // That also exercises the singular "1 Kante" in the label below.
  EXPECT_EQ(Texts(Form().Store.NodeList), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(Texts(Form().Store.EdgeList), (std::vector<std::string>{"0-1"}));
  EXPECT_EQ(Window().BuiltLabel->text(),
            QStringLiteral("Gebaut: 2 Knoten, 1 Kante. Die Formel ist genau dann erfüllbar, "
                           "wenn der Graph eine Clique aus 2 Knoten hat."));
  // Five clauses of three literals fill the grid, and the window says what that hides.
  Build(QStringLiteral("(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)"));
  // Equal clauses are not merged: 5 clauses of 3 literals give 15 nodes. No literal is negated, so
  // each of the 10 pairs of clauses contributes all 3 × 3 edges, 90 in total.
  EXPECT_EQ(Window().BuiltLabel->text(),
            QStringLiteral("Gebaut: 15 Knoten, 90 Kanten. Die Formel ist genau dann erfüllbar, "
                           "wenn der Graph eine Clique aus 5 Knoten hat. Auf dem Raster laufen "
                           "manche Kanten durch Knoten."));
  ASSERT_TRUE(Window().Drawing->isVisible());
  EXPECT_EQ(Window().Drawing->windowTitle(), QStringLiteral("Cliquen-Problem: Graph der Formel"));
  // A literal's disc is drawn in its own place on the circle, its name in red inside.
  const QImage drawn = Window().Drawing->Drawing();
  // The spot is computed from the same formula text through the reduction's own functions, so the
  // test holds no coordinates. std::get throws if the text does not parse, which would fail the
  // test.
  const reduction::CircleSpot first =
      reduction::CircleSpots(reduction::ReduceToGraph(std::get<reduction::CnfFormula>(
          reduction::ParseFormula("(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)∧(a∨b∨c)"))))[0];
  // Which pixels the letter covers depends on the font, so one red pixel anywhere in the 13 by 13
  // square around the spot is enough.
  bool red = false;
  for (int dy = -6; dy <= 6; ++dy) {
    for (int dx = -6; dx <= 6; ++dx) {
      const QColor c =
          drawn.pixelColor(static_cast<int>(first.x) + dx, static_cast<int>(first.y) + dy);
      red = red || (c.red() > 150 && c.green() < 100);
    }
  }
  EXPECT_TRUE(red);
  // A formula the grid shows clean needs no drawing of its own.
  Build(QStringLiteral("(a ∨ ¬b) ∧ (¬a ∨ b)"));
  EXPECT_FALSE(Window().Drawing->isVisible());
}

TEST_F(Reduction, ReadsTheAssignmentBackFromACliqueChosenInTheFoundListOrFoundExactly) {
  Build(QStringLiteral("(a ∨ ¬b) ∧ (¬a ∨ b)"));
  Click(Form().BitBtn6);
  // Row 0 is the clique (0-3), that is a from clause 1 and b from clause 2, so both variables
  // become true.
  Form().ListBox1->setCurrentRow(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(Window().CliqueLabel->text(), QStringLiteral("Clique (0-3): 2 Knoten, 2 Klauseln."));
  EXPECT_EQ(Window().AssignmentLabel->text(), QStringLiteral("Belegung: a = wahr, b = wahr"));
  EXPECT_EQ(Lines(Window().CheckList),
            (std::vector<std::string>{"Klausel 1 (a ∨ ¬b): erfüllt durch a",
                                      "Klausel 2 (¬a ∨ b): erfüllt durch b"}));
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Die Belegung erfüllt die Formel; die freien Variablen dürfen jeden "
                           "Wert haben."));
  // The second clique consists of nodes 1 and 2, the literals ¬b and ¬a, so the same formula is
  // now satisfied with both variables false.
  Form().ListBox1->setCurrentRow(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(Window().AssignmentLabel->text(), QStringLiteral("Belegung: a = falsch, b = falsch"));

  Click(Window().ExactButton);
  // The list still had the other clique selected. The exact answer replaces that choice, and the
  // window itself is now its owner.
  EXPECT_EQ(program.Current.Chosen().owner, &Window());
  ASSERT_EQ(program.Current.Chosen().groups.size(), 1U);
  EXPECT_EQ(Texts(program.Current.Chosen().groups[0].members),
            (std::vector<std::string>{"0", "3"}));
  EXPECT_EQ(Window().AssignmentLabel->text(), QStringLiteral("Belegung: a = wahr, b = wahr"));
}

// A screen reader hears what was built and the answer of "Größte Clique exakt".
TEST_F(Reduction, SaysTheGraphBuiltAndTheExactAnswer) {
  // A lambda, so that each call reads the announcer's latest text and not a copy taken at the
  // start.
  const auto said = [this] { return Window().ResultAnnouncer->Said().toStdString(); };
  Build(QStringLiteral("(a ∨ ¬b) ∧ (¬a ∨ b)"));
  EXPECT_EQ(said(),
            "Gebaut: 4 Knoten, 2 Kanten. Die Formel ist genau dann erfüllbar, wenn der "
            "Graph eine Clique aus 2 Knoten hat.");
  Click(Window().ExactButton);
  // The spoken text joins the clique, assignment and verdict labels. The assignment label has no
  // full stop of its own, so one is added; the lines of the check list are not read out.
  EXPECT_EQ(said(),
            "Clique (0-3): 2 Knoten, 2 Klauseln. Belegung: a = wahr, b = wahr. Die Belegung "
            "erfüllt die Formel; die freien Variablen dürfen jeden Wert haben.");
  Build(QStringLiteral("(a ∨ b) ∧ ¬a ∧ ¬b"));
  Click(Window().ExactButton);
  EXPECT_EQ(said(),
            "Der Graph hat keine Clique aus 3 Knoten; die größte hat 2 Knoten. Die Formel "
            "ist nicht erfüllbar: keine der 4 Belegungen erfüllt sie.");
}

TEST_F(Reduction, ACliqueShortOfOneNodePerClauseLeavesClausesOpenOrFalse) {
  // The nodes are 0 = a, 1 = b, 2 = ¬a, 3 = c, 4 = ¬c. With only a set to true, clause 1 holds,
  // clause 2 depends on c because ¬a is false, and clause 3 depends on c as well.
  Build(QStringLiteral("(a ∨ b) ∧ (¬a ∨ c) ∧ ¬c"));
  // Node 0 is a alone.
  program.Current.Choose(&program, {{TextList{"0"}, platform::clRed}});
  // The choice was made with the program as owner, so this also shows that the window reads
  // cliques it did not choose itself.
  QCoreApplication::processEvents();
  EXPECT_EQ(Window().AssignmentLabel->text(),
            QStringLiteral("Belegung: a = wahr, b = frei, c = frei"));
  EXPECT_EQ(Lines(Window().CheckList),
            (std::vector<std::string>{"Klausel 1 (a ∨ b): erfüllt durch a",
                                      "Klausel 2 (¬a ∨ c): offen: eine freie Variable entscheidet",
                                      "Klausel 3 (¬c): offen: eine freie Variable entscheidet"}));
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Diese Belegung erfüllt nicht jede Klausel: erst eine Clique aus 3 "
                           "Knoten tut das."));
}

TEST_F(Reduction, WithoutACliqueOfOneNodePerClauseShowsThatNoAssignmentWorks) {
  // The nodes are 0 = a, 1 = b, 2 = ¬a, 3 = ¬b with the edges 0-3, 1-2 and 2-3. There is no
  // triangle, so the three clauses cannot each supply a node.
  Build(QStringLiteral("(a ∨ b) ∧ ¬a ∧ ¬b"));
  Click(Window().ExactButton);
  EXPECT_EQ(program.Current.Chosen().owner, nullptr);
  EXPECT_EQ(Window().CliqueLabel->text(),
            QStringLiteral("Der Graph hat keine Clique aus 3 Knoten; die größte hat 2 Knoten."));
  // A heading and one row for each of the 2 × 2 assignments, naming a clause that it makes false.
  // With both true, clauses 2 and 3 both fail and the first of them is named.
  EXPECT_EQ(
      Lines(Window().CheckList),
      (std::vector<std::string>{"a  b    falsch ist", "f  f    Klausel 1", "f  w    Klausel 3",
                                "w  f    Klausel 2", "w  w    Klausel 2"}));
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Die Formel ist nicht erfüllbar: keine der 4 Belegungen erfüllt sie."));
  // Five variables: too many rows for the list, the count says it.
  Build(QStringLiteral("(a ∨ b ∨ c) ∧ (d ∨ e) ∧ ¬a ∧ a"));
  // The clauses ¬a and a contradict each other whatever the other four variables are, so all 2^5 =
  // 32 assignments fail.
  Click(Window().ExactButton);
  EXPECT_TRUE(Lines(Window().CheckList).empty());
  EXPECT_EQ(Window().VerdictLabel->text(),
            QStringLiteral("Die Formel ist nicht erfüllbar: keine der 32 Belegungen erfüllt sie."));
}

TEST_F(Reduction, AFormulaItCannotReadIsPointedAtAndNothingIsBuilt) {
  Build(QStringLiteral("(a ∨ b ∨ c ∨ d) ∧ e"));
  ASSERT_EQ(MessageTexts().size(), 1U);
  // Places are counted from 1 and in characters, not in UTF-8 bytes: the third ∨ is character 12.
  // The selection in the box counts from 0 and therefore starts at 11.
  EXPECT_EQ(MessageTexts()[0],
            "Die Formel ist an Stelle 12 nicht lesbar.\nErwartet wird „)“: eine Klausel hat "
            "höchstens 3 Literale.\nDort steht „∨“.");
  EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  EXPECT_EQ(Window().FormulaEdit->selectionStart(), 11);
  EXPECT_EQ(Window().FormulaEdit->selectedText(), QStringLiteral("∨"));
  // Reading fails before anything is touched: the mode and example graph 1 stay as the constructor
  // left them.
  EXPECT_EQ(Form().RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Form().Store.NodeList, graph::ExampleGraph1().nodes);
  EXPECT_EQ(Form().Store.EdgeList, graph::ExampleGraph1().edges);
  EXPECT_TRUE(Window().BuiltLabel->text().isEmpty());
  Build(QStringLiteral("(a ∨ b"));
  // The text has six characters, so place 7 is just past its end. Messages accumulate during a
  // test, hence back().
  EXPECT_EQ(MessageTexts().back(),
            "Die Formel ist an Stelle 7 nicht lesbar.\nErwartet wird „∨“ oder „)“.\nDort endet "
            "die Formel.");
  // A formula refused after one built takes the earlier one's result off the window.
  Build(QStringLiteral("(a ∨ b) ∧ ¬a"));
  Click(Window().ExactButton);
  // Makes sure there is a result to lose; otherwise the checks for empty labels below would prove
  // nothing.
  ASSERT_FALSE(Window().AssignmentLabel->text().isEmpty());
  Build(QStringLiteral("(a ∨"));
  EXPECT_TRUE(Window().BuiltLabel->text().isEmpty());
  EXPECT_EQ(Window().LiteralList->count(), 0);
  EXPECT_TRUE(Window().AssignmentLabel->text().isEmpty());
  EXPECT_EQ(Window().CheckList->count(), 0);
  EXPECT_TRUE(Window().VerdictLabel->text().isEmpty());
}

TEST_F(Reduction, KnowsWhenTheGraphIsNoLongerTheFormulas) {
  Build(QStringLiteral("(a ∨ b) ∧ (¬a ∨ c)"));
  // The search deletes no node here, and a graph it thinned would still be the formula's.
  Click(Form().BitBtn6);
  Click(Window().ExactButton);
  // The clique is 0-3, that is a and c. No chosen node speaks for b, so it stays free.
  EXPECT_EQ(Window().AssignmentLabel->text(),
            QStringLiteral("Belegung: a = wahr, b = frei, c = wahr"));
  // Another example graph replaces the formula's graph behind the window's back; the window has to
  // notice and drop the assignment.
  ChooseItem(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(Window().CliqueLabel->text(),
            QStringLiteral("Der Graph ist nicht mehr der Graph der Formel."));
  EXPECT_TRUE(Window().AssignmentLabel->text().isEmpty());
  // Asking for the exact answer must not read the foreign graph as if its nodes were literals; the
  // same message stays.
  Click(Window().ExactButton);
  EXPECT_EQ(Window().CliqueLabel->text(),
            QStringLiteral("Der Graph ist nicht mehr der Graph der Formel."));
}

}  // namespace
