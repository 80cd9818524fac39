// SPDX-License-Identifier: MIT
#include "ReductionWindow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "FormulaDrawingWindow.h"
#include "MarkColours.h"
#include "WindowRegistry.h"
#include "cliques/IdGraph.h"
#include "cliques/LargestClique.h"
#include "graph/Grid.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/TextCodec.h"
#include "reduction/CliqueReading.h"
#include "reduction/TruthTable.h"

namespace klikan {

namespace {

using platform::CourierNew;
using platform::Place;
using platform::ToQString;
using reduction::ClauseState;

// A truth table up to this many variables fits the list; beyond, the count of
// assignments tried says it.
constexpr std::size_t TruthTableVariables = 4;

// The cast picks one overload of QString::number, so the call does not depend on which unsigned
// type size_t is on the platform.
QString Count(std::size_t count) {
  return QString::number(static_cast<qulonglong>(count));
}

// "1 Kante", "2 Kanten".
QString Counted(std::size_t count, const QString& one, const QString& many) {
  // Exactly 1 takes the singular; zero takes the plural, as in "0 Kanten".
  return Count(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

// FormulaText writes whole formulas, so the clause is copied into a formula of its own. That
// formula's variables stay empty; the text has to come from the clause alone.
QString ClauseText(const reduction::Clause& clause) {
  reduction::CnfFormula single;
  single.clauses.push_back(clause);
  return ToQString(reduction::FormulaText(single));
}

// The ends are written in the order given, without sorting or blanks. GraphIsTheFormulas compares
// this text with the entries of the store's EdgeList, where "1-4" and "4-1" count as different, so
// the format must stay the same as there.
std::string EdgeText(int first, int second) {
  return std::to_string(first) + "-" + std::to_string(second);
}

// Free leaves the switch by break and shares the last return, so a value outside the three names
// would read "frei" as well.
QString ValueText(reduction::Value value) {
  switch (value) {
    case reduction::Value::True:
      return QStringLiteral("wahr");
    case reduction::Value::False:
      return QStringLiteral("falsch");
    case reduction::Value::Free:
      break;
  }
  return QStringLiteral("frei");
}

}  // namespace

namespace {

// The position 1223, 100 listed for 1920 by 1080 is also the one the constructor passes to
// PlaceWindow, so the two should be changed together.
const WindowRegistration Registration{DescribeWindow<ReductionWindow>(
    50, QStringLiteral("&Reduktion: Formel → Graph …"),
    {{{1920, 1080}, {1223, 100}}, {{1366, 768}, {806, 72}}, {{1024, 768}, {464, 72}}})};

}  // namespace

// The controls have to exist before the connects, which dereference the pointers CreateControls
// sets. No formula is built here: formula_ and graph_ stay empty until a build succeeds.
ReductionWindow::ReductionWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      current_(context.current),
      dialogs_(context.dialogs),
      build_(context.buildInBuildMode) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Reduktion"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 1223, 100, 560, 696);
  CreateControls();
  // Made once and then only shown or hidden: BuildButtonClick uses Drawing on its error path too,
  // so the pointer must be set before the first click.
  Drawing = new FormulaDrawingWindow(this);
  ResultAnnouncer = new platform::Announcer(this);
  connect(BuildButton, &QPushButton::clicked, this, &ReductionWindow::BuildButtonClick);
  connect(FormulaEdit, &QLineEdit::returnPressed, this, &ReductionWindow::BuildButtonClick);
  connect(ExactButton, &QPushButton::clicked, this, &ReductionWindow::ExactButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  // Comes last because Heard writes to the labels. The lambda holds this, so the subscription must
  // not outlive the window; as the last declared member it is destroyed first, before formula_ and
  // graph_, which Heard reads.
  subscription_ = current_.Subscribe([this](graph::Changes what) { Heard(what); });
}

// Everything sits at fixed pixel places inside the panel. A full row starts at 8 and is 512 wide,
// ending at 520 and leaving the same margin of 8 in the panel's 528.
void ReductionWindow::CreateControls() {
  QFrame* panel = Place(platform::MakePanel(this), 8, 8, 528, 641);
  // Labels wrap and start at the top, so a long sentence runs into a second line within the height
  // given. Heights must leave room for the next control: CliqueLabel starts at 368 with height 36
  // and ends at 404, just above AssignmentLabel at 406.
  const auto label = [panel](const QString& text, int y, int height) {
    QLabel* made = Place(platform::MakeLabel(text, panel, {.pixels = 13}), 8, y, 512, height);
    made->setWordWrap(true);
    made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return made;
  };
  QLabel* formulaLabel = label(QStringLiteral("Formel in konjunktiver Normalform:"), 8, 21);
  FormulaEdit = Place(new QLineEdit(panel), 8, 30, 512, 25);
  platform::NameAfter(FormulaEdit, formulaLabel);
  FormulaEdit->setFont(CourierNew({.pixels = 15}));
  // Only a starting text: three clauses with 3, 2 and 2 literals. Nothing is read from it until
  // the build is asked for.
  FormulaEdit->setText(QStringLiteral("(a ∨ ¬b ∨ c) ∧ (¬a ∨ b) ∧ (¬c ∨ ¬b)"));
  NotationLabel = label(QStringLiteral("∧ auch &, and · ∨ auch |, v, or · ¬ auch !, -, not · "
                                       "Variablen: Buchstaben außer v, x1 bis x9 · höchstens 5 "
                                       "Klauseln zu je höchstens 3 Literalen"),
                        60, 48);
  // Ties the notation rules to the field itself, so that someone who cannot see the label below it
  // can still hear them there.
  FormulaEdit->setAccessibleDescription(NotationLabel->text());
  BuildButton = Place(new QPushButton(QStringLiteral("Graph &bauen"), panel), 8, 112, 120, 25);
  BuiltLabel = label(QString(), 144, 48);
  QLabel* literalLabel = label(QStringLiteral("Die Knoten stehen für:"), 196, 21);
  LiteralList = Place(new QListWidget(panel), 8, 218, 512, 110);
  platform::NameAfter(LiteralList, literalLabel);
  LiteralList->setFont(CourierNew({.pixels = 13}));
  ExactButton =
      Place(new QPushButton(QStringLiteral("Größte Clique e&xakt"), panel), 8, 336, 160, 25);
  CliqueLabel = label(QString(), 368, 36);
  AssignmentLabel = label(QString(), 406, 36);
  // Serves two results: ReadBack fills it with one line per clause, ShowUnsatisfiable with a truth
  // table. Both append, so each calls ClearReading first.
  CheckList = Place(new QListWidget(panel), 8, 444, 512, 120);
  CheckList->setAccessibleName(QStringLiteral("Prüfung der Klauseln"));
  // The truth table is lined up with blanks, which needs a fixed-width font.
  CheckList->setFont(CourierNew({.pixels = 13}));
  VerdictLabel = label(QString(), 570, 36);
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), panel), 8,
            608, 97, 25);
}

// Parses the field, turns the formula into a graph and hands that graph to build_ as edit steps.
// If parsing fails, build_ is not called, so the current graph stays as it was while this window
// forgets its former formula.
void ReductionWindow::BuildButtonClick() {
  const std::string text = platform::FromQString(FormulaEdit->text());
  const auto read = reduction::ParseFormula(text);
  if (const auto* error = std::get_if<reduction::ParseError>(&read)) {
    // An empty found means that the text ended where something more was expected, so there is no
    // character to quote.
    const QString found = error->found.empty()
                              ? QStringLiteral("Dort endet die Formel.")
                              : QStringLiteral("Dort steht „%1“.").arg(ToQString(error->found));
    dialogs_.Message(platform::FromQString(QStringLiteral("Die Formel ist an Stelle %1 nicht "
                                                          "lesbar.\nErwartet wird %2.\n%3")
                                               .arg(Count(error->place))
                                               .arg(ToQString(error->expected))
                                               .arg(found)),
                     "Cliquen-Problem: Fehler");
    FormulaEdit->setFocus();
    // The place counts from 1 and the selection from 0: an error at place 5 selects the character
    // at index 4. At the end of the text the length is 0, which just puts the cursor there.
    FormulaEdit->setSelection(static_cast<int>(error->place) - 1, error->found.empty() ? 0 : 1);
    // What was said about the formula before belongs to it, not to the text now in the field.
    formula_.reset();
    // formula_ and graph_ are emptied and filled together, so testing graph_ is enough elsewhere.
    // While it is empty, Heard ignores every change and the exact button asks for a formula first.
    graph_.reset();
    Drawing->hide();
    BuiltLabel->clear();
    LiteralList->clear();
    ClearReading();
    return;
  }
  formula_ = std::get<reduction::CnfFormula>(read);
  // Stored before build_ runs, so that Heard, if told of the edits while they are made, compares
  // the current graph with the new formula and not with the former one.
  graph_ = reduction::ReduceToGraph(*formula_);
  graph::EditSteps steps;
  // Nodes are placed before edges are joined, because JoinNodes names its two ends by the numbers
  // given here.
  for (const reduction::LiteralNode& node : graph_->nodes)
    steps.push_back(graph::PlaceNode{.position = node.position, .number = node.number});
  steps.push_back(graph::EraseLabels{});
  for (const auto& [first, second] : graph_->edges)
    steps.push_back(graph::JoinNodes{.first = first, .second = second});
  build_(steps);
  // Puts the formula back in the notation of FormulaText, whichever of the permitted signs were
  // typed. Setting the text does not emit returnPressed, so this does not start another build.
  FormulaEdit->setText(ToQString(reduction::FormulaText(*formula_)));
  // The number of clauses is the clique size that matters: literals of one clause are not joined,
  // so a clique holds at most one node per clause, and one of m nodes names a true literal for
  // each. The starting formula needs 3.
  const std::size_t m = formula_->clauses.size();
  BuiltLabel->setText(
      QStringLiteral("Gebaut: %1 Knoten, %2. Die Formel ist genau dann erfüllbar, wenn der "
                     "Graph eine Clique aus %3 Knoten hat.%4")
          .arg(Count(graph_->nodes.size()))
          .arg(Counted(graph_->edges.size(), QStringLiteral("Kante"), QStringLiteral("Kanten")))
          .arg(Count(m))
          .arg(graph_->drawnClean ? QString()
                                  : QStringLiteral(" Auf dem Raster laufen manche Kanten durch "
                                                   "Knoten.")));
  // An earlier build may have left the drawing open, so a clean grid has to hide it explicitly.
  if (graph_->drawnClean) {
    Drawing->hide();
  } else {
    Drawing->Show(*graph_);
  }
  LiteralList->clear();
  // Clauses count from 0 inside and from 1 on screen. The field width of 2 puts a blank before
  // one-digit numbers, which keeps the equals signs in one column.
  for (const reduction::LiteralNode& node : graph_->nodes) {
    LiteralList->addItem(QStringLiteral("%1 = %2   (Klausel %3)")
                             .arg(node.number, 2)
                             .arg(ToQString(reduction::LiteralText(node.literal)))
                             .arg(Count(node.clause + 1)));
  }
  // Runs after build_, so it also wipes whatever Heard may have written while the graph was being
  // replaced.
  ClearReading();
  ResultAnnouncer->SayShown({BuiltLabel});
}

// Follows the current graph once a formula is built. One message can carry both kinds of change,
// so a graph change that still matches the formula goes on to the check for a new choice.
void ReductionWindow::Heard(graph::Changes what) {
  if (!graph_) return;
  if (what.Has(graph::Change::Graph) && !GraphIsTheFormulas()) {
    ClearReading();
    CliqueLabel->setText(QStringLiteral("Der Graph ist nicht mehr der Graph der Formel."));
    return;
  }
  const graph::Choice& chosen = current_.Chosen();
  // Only the first group is read back. SearchReplayWindow::ShowMarks, for one, puts its clique
  // there and the candidate under test in the second, and the candidate is not part of the clique.
  if (what.Has(graph::Change::Choice) && chosen.owner != nullptr && chosen.owner != this &&
      !chosen.groups.empty() && GraphIsTheFormulas()) {
    ReadBack(chosen.groups.front().members);
  }
}

// Edges must agree exactly, nodes only one way: each current node must belong to the formula, but
// formula nodes may be gone. A formula of one clause has no edges, so even an empty current graph
// passes. Needs graph_ to be set, which both callers check first.
bool ReductionWindow::GraphIsTheFormulas() const {
  const graph::AnalysisStore& store = current_.Store();
  // Sets make the order of the edges irrelevant to the comparison.
  std::set<std::string> built;
  for (const auto& [first, second] : graph_->edges) built.insert(EdgeText(first, second));
  if (std::set<std::string>(store.EdgeList.begin(), store.EdgeList.end()) != built) return false;
  return std::all_of(store.NodeList.begin(), store.NodeList.end(), [this](const std::string& name) {
    return std::any_of(graph_->nodes.begin(), graph_->nodes.end(),
                       [&name](const reduction::LiteralNode& node) {
                         // Compared as text, so a node named "01" does not pass for number 1.
                         return std::to_string(node.number) == name;
                       });
  });
}

// Resets the reading to its prompt and keeps formula_ and graph_. Callers with something else to
// say overwrite CliqueLabel afterwards.
void ReductionWindow::ClearReading() {
  CliqueLabel->setText(
      QStringLiteral("Wählen Sie eine Clique, in einer Liste oder mit „Größte Clique exakt“."));
  AssignmentLabel->clear();
  CheckList->clear();
  VerdictLabel->clear();
}

// Turns the chosen nodes into an assignment and checks it clause by clause. formula_ and graph_
// must be set, since both are dereferenced without a test.
void ReductionWindow::ReadBack(const platform::TextList& members) {
  ClearReading();
  std::vector<int> numbers;
  QStringList names;
  for (const std::string& name : members) {
    numbers.push_back(graph::TextToInt(name));
    names << ToQString(name);
  }
  const std::size_t m = formula_->clauses.size();
  // Puts the clique's size next to the number of clauses, so a shortfall shows at once: nodes 1
  // and 4 of the starting formula give "Clique (1-4): 2 Knoten, 3 Klauseln."
  CliqueLabel->setText(QStringLiteral("Clique (%1): %2 Knoten, %3.")
                           .arg(names.join(QLatin1Char('-')))
                           .arg(Count(members.Count()))
                           .arg(Counted(m, QStringLiteral("Klausel"), QStringLiteral("Klauseln"))));
  const std::optional<reduction::Assignment> assignment =
      reduction::AssignmentOfNodes(*formula_, *graph_, numbers);
  // The checks and the verdict were emptied at the start, so returning here leaves no older result
  // below this message.
  if (!assignment) {
    AssignmentLabel->setText(QStringLiteral("Diese Knoten sind keine Clique des Formelgraphen."));
    return;
  }
  QStringList values;
  // The assignment runs parallel to formula_->variables: entry v is the value of variable v.
  for (std::size_t v = 0; v < assignment->size(); ++v) {
    values << QStringLiteral("%1 = %2")
                  .arg(ToQString(formula_->variables[v]))
                  .arg(ValueText((*assignment)[v]));
  }
  AssignmentLabel->setText(QStringLiteral("Belegung: ") + values.join(QStringLiteral(", ")));
  const std::vector<reduction::ClauseCheck> checks =
      reduction::CheckClauses(*formula_, *assignment);
  // An open clause counts against the verdict just as a falsified one does. If all stays true,
  // each clause already has a true literal, and that is why the free variables may take either
  // value.
  bool all = true;
  for (std::size_t c = 0; c < checks.size(); ++c) {
    const reduction::Clause& clause = formula_->clauses[c];
    QString outcome;
    switch (checks[c].state) {
      case ClauseState::Satisfied:
        // trueLiteral is an index into this clause and is read only in the satisfied case.
        outcome = QStringLiteral("erfüllt durch %1")
                      .arg(ToQString(reduction::LiteralText(clause[checks[c].trueLiteral])));
        break;
      case ClauseState::Falsified:
        outcome = QStringLiteral("nicht erfüllt");
        all = false;
        break;
      case ClauseState::Open:
        outcome = QStringLiteral("offen: eine freie Variable entscheidet");
        all = false;
        break;
    }
    CheckList->addItem(
        QStringLiteral("Klausel %1 %2: %3").arg(Count(c + 1)).arg(ClauseText(clause)).arg(outcome));
  }
  // The .arg at the end belongs to the second text alone; the first has no place to fill.
  VerdictLabel->setText(all ? QStringLiteral("Die Belegung erfüllt die Formel; die freien "
                                             "Variablen dürfen jeden Wert haben.")
                            : QStringLiteral("Diese Belegung erfüllt nicht jede Klausel: erst "
                                             "eine Clique aus %1 Knoten tut das.")
                                  .arg(Count(m)));
}

// Speaks after ShowExactAnswer has returned, so each of its early returns is announced too.
void ReductionWindow::ExactButtonClick() {
  ShowExactAnswer();
  ResultAnnouncer->SayShown({CliqueLabel, AssignmentLabel, VerdictLabel});
}

void ReductionWindow::ShowExactAnswer() {
  if (!graph_) {
    CliqueLabel->setText(QStringLiteral("Bauen Sie zuerst den Graph einer Formel."));
    return;
  }
  if (!GraphIsTheFormulas()) {
    ClearReading();
    CliqueLabel->setText(QStringLiteral("Der Graph ist nicht mehr der Graph der Formel."));
    return;
  }
  // The formula's own graph: the search may have deleted a node without edges,
  // which is a clique of its own for a formula of one clause.
  platform::TextList nodes;
  platform::TextList edges;
  for (const reduction::LiteralNode& node : graph_->nodes) nodes.Add(std::to_string(node.number));
  for (const auto& [first, second] : graph_->edges) edges.Add(EdgeText(first, second));
  const cliques::IdGraph graph = cliques::ReadIdGraph(nodes, edges, edges.Count());
  const std::vector<std::uint32_t> largest = cliques::FirstLargestClique(graph);
  // A clique cannot have more nodes than there are clauses, so anything not smaller has exactly
  // one node per clause. With 3 clauses, a largest clique of 2 means that no assignment works.
  if (largest.size() < formula_->clauses.size()) {
    // Withdraws this window's earlier choice, so that a former answer does not stay marked beside
    // the verdict.
    current_.ClearChoice(this);
    ShowUnsatisfiable(largest.size());
    return;
  }
  platform::TextList members;
  // The search works with ids; graph.names leads back to the node numbers the rest of the program
  // knows.
  for (const std::uint32_t id : largest) members.Add(graph.names[id]);
  // Heard passes over choices owned by this window, so the reading has to be made by the direct
  // call that follows.
  current_.Choose(this, {{members, ExactMark}});
  ReadBack(members);
}

void ReductionWindow::ShowUnsatisfiable(std::size_t largest) {
  ClearReading();
  const std::size_t m = formula_->clauses.size();
  CliqueLabel->setText(
      QStringLiteral("Der Graph hat keine Clique aus %1 Knoten; die größte hat %2 Knoten.")
          .arg(Count(m))
          .arg(Count(largest)));
  const std::vector<std::string>& variables = formula_->variables;
  // Each further variable doubles the rows: four give 16, five would give 32.
  if (variables.size() <= TruthTableVariables) {
    QString heading;
    // Each name is padded to three characters, the width of a "w  " or "f  " cell below, so "x1"
    // becomes "x1 " and the columns line up.
    for (const std::string& variable : variables) heading += ToQString(variable).leftJustified(3);
    CheckList->addItem(heading + QStringLiteral("  falsch ist"));
    for (const reduction::TruthRow& row : reduction::TruthTable(*formula_)) {
      QString line;
      // Bit v belongs to variable v, so the lowest bit is the leftmost column: with three
      // variables, bits 1 reads "w  f  f  ".
      for (std::size_t v = 0; v < variables.size(); ++v)
        line += ((row.bits >> v) & 1U) != 0 ? QStringLiteral("w  ") : QStringLiteral("f  ");
      // falseClause is an index from 0, or empty if the row makes no clause false. It is tested as
      // an optional, so clause 0 is still reported, as "Klausel 1".
      const QString result = row.falseClause
                                 ? QStringLiteral("Klausel %1").arg(Count(*row.falseClause + 1))
                                 : QStringLiteral("nichts");
      CheckList->addItem(line + QStringLiteral("  ") + result);
    }
  }
  VerdictLabel->setText(
      QStringLiteral("Die Formel ist nicht erfüllbar: keine der %1 Belegungen erfüllt sie.")
          .arg(QString::number(
              static_cast<qulonglong>(reduction::TryAllAssignments(*formula_).tried))));
}

}  // namespace klikan
