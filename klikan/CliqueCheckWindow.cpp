// SPDX-License-Identifier: MIT
#include "CliqueCheckWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "MarkColours.h"
#include "UnknownPlaces.h"
#include "WindowRegistry.h"
#include "cliques/CliqueCheck.h"
#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "cliques/LargestClique.h"
#include "graph/GraphText.h"
#include "graph/NodeLayout.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/PictureBox.h"
#include "platform/ShownText.h"
#include "platform/TextCodec.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

namespace {

// Keeps a hand-picked set of node names and shows whether it is a clique of the current graph.
// Clicks on the drawing and picks from the list go through Toggle, typed text through Typed. Both
// lead to Check, unless a typed word names no node; Check writes the verdict into the labels,
// hands the set to the graph for marking and has the verdict announced. Changes made elsewhere
// arrive in Heard. ShowVerdict relies on chosen_ holding nothing but names of the exact graph, so
// Tidy must run before Check wherever the set may have become stale.
std::optional<std::size_t> IdOf(const cliques::IdGraph& graph, const std::string& name) {
  const auto found = std::find(graph.names.begin(), graph.names.end(), name);
  if (found == graph.names.end()) return std::nullopt;
  return static_cast<std::size_t>(found - graph.names.begin());
}

QString Text(const std::string& text) {
  return platform::ToQString(text);
}

}  // namespace

namespace {

// Built as a static object, so the window registers without a call from elsewhere. StartOver is
// passed as a member pointer and so has to stay public.
const WindowRegistration Registration{DescribeWindow<CliqueCheckWindow>(
    40, QStringLiteral("&Clique prüfen …"),
    {{{1920, 1080}, {1223, 600}}, {{1366, 768}, {917, 467}}, {{1024, 768}, {575, 467}}},
    &CliqueCheckWindow::StartOver)};

}  // namespace

CliqueCheckWindow::CliqueCheckWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), current_(context.current), drawing_(context.drawing) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Clique prüfen"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 1223, 600, 449, 301);
  CreateControls();
  ResultAnnouncer = new platform::Announcer(this);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  // textEdited reports the user's own edits, not setText or clear, so the rewriting in Toggle and
  // the emptying in StartOver do not come back through Typed.
  connect(NodesEdit, &QLineEdit::textEdited, this, &CliqueCheckWindow::Typed);
  connect(NodeBox, &QComboBox::activated, this, &CliqueCheckWindow::NodeBoxChosen);
  // The filter sees the drawing's mouse presses before the drawing does.
  drawing_.installEventFilter(this);
  // Subscribed after CreateControls, since Heard writes to the labels and the edit.
  subscription_ = current_.Subscribe([this](graph::Changes what) { Heard(what); });
  Check();
}

void CliqueCheckWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 417, 254);
  Panel->setFont(CourierNew({.pixels = 11}));
  HeadingLabel = Place(platform::MakeLabel(QStringLiteral("Clique prüfen:"), Panel,
                                           {.pixels = 15, .underline = true}),
                       8, 8, 401, 21);
  platform::SetTextColour(HeadingLabel, platform::clRed);
  HowLabel = Place(
      platform::MakeLabel(QStringLiteral("Knoten auf der Zeichnung anklicken oder hier eingeben:"),
                          Panel, {.pixels = 11}),
      8, 30, 401, 17);
  NodesEdit = Place(new QLineEdit(Panel), 8, 50, 273, 25);
  platform::NameAfter(NodesEdit, HowLabel);
  // Names with blanks, "-" or "," in them, or too long to type, are chosen from the list.
  NodeBox = Place(new QComboBox(Panel), 289, 50, 120, 25);
  NodeBox->setAccessibleName(QStringLiteral("Knoten aus der Liste"));
  NodesEdit->setFont(CourierNew({.pixels = 16}));
  const auto sentence = [this](int top) {
    return Place(platform::MakeLabel(QString(), Panel, {.pixels = 13}), 8, top, 401, 19);
  };
  SetLabel = sentence(84);
  CliqueLabel = sentence(104);
  MissingLabel = sentence(124);
  MaximalLabel = sentence(144);
  LargestLabel = sentence(164);
  PlacesLabel = sentence(188);
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel), 8,
            221, 97, 25);
}

void CliqueCheckWindow::StartOver() {
  chosen_.clear();
  NodesEdit->clear();
  NodesEdit->setFocus();
  Check();
}

// The field is rewritten from the tidied set, so it follows the node list and not the order of the
// clicks: with nodes 1, 2, 3, choosing 3 and then 1 gives "1 3".
void CliqueCheckWindow::Toggle(const std::string& name) {
  const auto found = std::find(chosen_.begin(), chosen_.end(), name);
  if (found == chosen_.end()) {
    chosen_.push_back(name);
  } else {
    chosen_.erase(found);
  }
  Tidy();
  QStringList names;
  for (const std::string& member : chosen_) names << Text(member);
  NodesEdit->setText(names.join(u' '));
  Check();
}

// Rebuilds the set from the whole text at every edit, trying three readings in turn: the full text
// as one name, each word as a name, then a word as names joined by "-". Because whole names come
// first, a node called "a-b" wins over the nodes a and b.
void CliqueCheckWindow::Typed() {
  const cliques::IdGraph& graph = current_.ExactGraph();
  const auto names = [&graph](const QString& text) {
    return IdOf(graph, platform::FromQString(text)).has_value();
  };
  chosen_.clear();
  const auto take = [this](const QString& word) {
    const std::string name = platform::FromQString(word);
    // A name typed twice counts once: "1 1 2" gives 1 and 2.
    if (std::find(chosen_.begin(), chosen_.end(), name) == chosen_.end()) chosen_.push_back(name);
  };
  const QString whole = NodesEdit->text().trimmed();
  if (!whole.isEmpty() && names(whole)) {
    take(whole);
    Tidy();
    Check();
    return;
  }
  // Names apart by blanks or commas; a word that names no node may be a clique
  // text, its names apart by "-". "-1" is no node 1.
  static const QRegularExpression Separators(QStringLiteral("[\\s,;()]+"));
  // An empty field yields no words, so the loop is skipped and Check reports that no node is
  // chosen.
  for (const QString& word : whole.split(Separators, Qt::SkipEmptyParts)) {
    if (names(word)) {
      take(word);
      continue;
    }
    const QStringList parts = word.split(QLatin1Char('-'));
    // A word without "-" stays one part and is therefore unknown at this point. Empty parts are
    // kept by split and looked up like the others, so "-1" is tested as an empty name and "1". One
    // unknown part rejects the whole input, not just its word.
    if (parts.size() < 2 || !std::all_of(parts.begin(), parts.end(), names)) {
      // What was typed stays, to be corrected.
      chosen_.clear();
      // This path returns without Check, so it has to take the former set's mark off the drawing
      // and fill the labels itself.
      current_.ClearChoice(this);
      platform::SetElidedText(SetLabel, QStringLiteral("Den Knoten „%1“ gibt es nicht.").arg(word));
      for (QLabel* label : {CliqueLabel, MissingLabel, MaximalLabel, LargestLabel}) label->clear();
      SayVerdict();
      return;
    }
    for (const QString& part : parts) take(part);
  }
  Tidy();
  Check();
}

void CliqueCheckWindow::NodeBoxChosen(int index) {
  // Entry 0 is the caption, so index 1 stands for nodeBoxNames_[0]. The name comes from that list
  // because the entry's own text may be shortened.
  if (index > 0) Toggle(nodeBoxNames_[static_cast<std::size_t>(index - 1)]);
  // activated is emitted for the user's choice, not for this call, so going back to the caption
  // does not enter the method again.
  NodeBox->setCurrentIndex(0);
}

void CliqueCheckWindow::FillNodeBox() {
  const cliques::IdGraph& graph = current_.ExactGraph();
  // The count test matters on the first call with an empty graph: both name lists are then equal
  // already, but the caption still has to be added.
  if (nodeBoxNames_ == graph.names && NodeBox->count() > 0) return;
  nodeBoxNames_ = graph.names;
  NodeBox->clear();
  NodeBox->addItem(QStringLiteral("Knoten …"));
  for (const std::string& name : nodeBoxNames_)
    NodeBox->addItem(platform::ShownText(name, platform::ShownNameLength));
}

void CliqueCheckWindow::Tidy() {
  const cliques::IdGraph& graph = current_.ExactGraph();
  std::vector<std::string> kept;
  // Walking the graph's names instead of chosen_ sorts the set and drops stale names in one pass.
  for (const std::string& name : graph.names) {
    if (std::find(chosen_.begin(), chosen_.end(), name) != chosen_.end()) kept.push_back(name);
  }
  chosen_ = std::move(kept);
}

// Remembers the size together with the graph revision it was computed for, so choosing other nodes
// in an unchanged graph starts no new search. Above ExactNodeLimit nodes it returns none and
// LargestLabel stays empty.
std::optional<std::size_t> CliqueCheckWindow::LargestSize() {
  if (!largest_ || largestRevision_ != current_.GraphRevision()) {
    const cliques::IdGraph& graph = current_.ExactGraph();
    if (graph.names.size() > cliques::ExactNodeLimit) return std::nullopt;
    largest_ = cliques::LargestCliqueSize(graph);
    largestRevision_ = current_.GraphRevision();
  }
  return largest_;
}

void CliqueCheckWindow::Check() {
  ShowVerdict();
  // Comes second because it reads what ShowVerdict has put into the labels.
  SayVerdict();
}

void CliqueCheckWindow::SayVerdict() {
  // An empty CliqueLabel is the sign that there is no verdict, just a message in SetLabel. Code
  // that shows such a message must therefore clear CliqueLabel.
  const bool judged = !CliqueLabel->text().isEmpty();
  if (judged) {
    ResultAnnouncer->SayShown({CliqueLabel, MissingLabel, MaximalLabel, LargestLabel});
  } else {
    ResultAnnouncer->SayShown({SetLabel});
  }
}

void CliqueCheckWindow::ShowVerdict() {
  FillNodeBox();
  platform::SetElidedText(PlacesLabel, PlacesLine(current_));
  // Cleared before the early returns, so that no sentence of an earlier verdict stays beside the
  // new message.
  for (QLabel* label : {CliqueLabel, MissingLabel, MaximalLabel, LargestLabel}) label->clear();
  const cliques::IdGraph& graph = current_.ExactGraph();
  if (graph.names.empty()) {
    current_.ClearChoice(this);
    platform::SetElidedText(SetLabel, QStringLiteral("Es ist kein Graph vorhanden."));
    return;
  }
  if (chosen_.empty()) {
    current_.ClearChoice(this);
    platform::SetElidedText(SetLabel, QStringLiteral("Noch kein Knoten gewählt."));
    return;
  }
  platform::TextList members;
  std::vector<std::size_t> ids;
  for (const std::string& name : chosen_) {
    members.Add(name);
    // The dereference needs IdOf to find the name. The callers see to it by running Tidy first or
    // by leaving chosen_ empty.
    ids.push_back(*IdOf(graph, name));
  }
  platform::SetElidedText(SetLabel,
                          QStringLiteral("Gewählt: %1").arg(Text(graph::FormatClique(members))));
  const cliques::CliqueCheck check = cliques::CheckClique(graph, ids);
  // Stays empty for a clique, so the choice below then carries no missing edges to draw.
  std::vector<graph::MarkedGap> gaps;
  // For nodes 1, 2, 3 with the single edge 1-2, the pairs 1-3 and 2-3 are missing: the count is 2,
  // the plural sentence appears and two gaps are handed on.
  if (!check.IsClique()) {
    const std::size_t count = check.missingEdges.size();
    platform::SetElidedText(CliqueLabel, count == 1
                                             ? QStringLiteral("Keine Clique: es fehlt eine Kante.")
                                             : QStringLiteral("Keine Clique: es fehlen %1 Kanten.")
                                                   .arg(static_cast<qulonglong>(count)));
    QStringList edges;
    for (const auto& [a, b] : check.missingEdges) {
      edges << Text(graph.names[a] + "-" + graph.names[b]);
      gaps.push_back({graph.names[a], graph.names[b], MissingEdgeColour});
    }
    platform::SetElidedText(MissingLabel,
                            QStringLiteral("Es fehlen: %1").arg(edges.join(QStringLiteral(", "))));
  } else {
    // One node alone has no pair to be joined.
    platform::SetElidedText(
        CliqueLabel, members.Count() == 1
                         ? QStringLiteral("Eine Clique: ein einzelner Knoten ist immer eine.")
                         : QStringLiteral("Eine Clique: je zwei der Knoten sind verbunden."));
    // extension holds the index of one node that could join the set; without a value the clique is
    // maximal.
    platform::SetElidedText(MaximalLabel,
                            check.extension
                                ? QStringLiteral("Nicht maximal: Knoten %1 lässt sich hinzufügen.")
                                      .arg(Text(graph.names[*check.extension]))
                                : QStringLiteral("Maximal: lässt sich nicht erweitern."));
    // Maximal and largest are different questions: a clique of 3 that cannot grow is still not a
    // largest one when another has 4 nodes.
    if (const std::optional<std::size_t> largest = LargestSize()) {
      platform::SetElidedText(LargestLabel,
                              check.IsLargest(*largest)
                                  ? QStringLiteral("Eine größte Clique: keine hat mehr Knoten.")
                                  : QStringLiteral("Keine größte: die größte hat %1 Knoten.")
                                        .arg(static_cast<qulonglong>(*largest)));
    }
  }
  // Set and gaps go out in one call with this window as the owner. Heard compares that owner to
  // tell its own choice from another view's.
  current_.Choose(this, {{members, CheckMark}}, std::move(gaps));
}

// Hidden, the window ignores all changes. A change of graph, list or picture is handled first and
// returns, since Check then makes this window's choice anew, whatever else was reported with it.
void CliqueCheckWindow::Heard(graph::Changes what) {
  if (!isVisible()) return;
  if (what.HasGraphOrList() || what.Has(graph::Change::Picture)) {
    Tidy();
    Check();
    return;
  }
  // Another view chose: this window's set goes, silently.
  if (what.Has(graph::Change::Choice) && current_.Chosen().owner != this && !chosen_.empty()) {
    // Empties the window's own state and leaves current_ alone, because the choice held there is
    // no longer this window's.
    chosen_.clear();
    NodesEdit->clear();
    for (QLabel* label : {CliqueLabel, MissingLabel, MaximalLabel, LargestLabel}) label->clear();
    platform::SetElidedText(SetLabel, QStringLiteral("Noch kein Knoten gewählt."));
  }
}

bool CliqueCheckWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &drawing_ && event->type() == QEvent::MouseButtonPress && isVisible()) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      // The position is relative to the watched widget, here the drawing, and not to this window.
      const QPoint at = press->position().toPoint();
      if (const std::optional<std::string> node =
              graph::NodeAt(current_.Drawing(), current_.Store(), current_.RecognisedPlaces(),
                            {at.x(), at.y()})) {
        Toggle(*node);
      }
    }
  }
  // The press is not consumed, so the drawing still handles the click itself.
  return QWidget::eventFilter(watched, event);
}

void CliqueCheckWindow::hideEvent(QHideEvent* event) {
  // Closing hides the window as well, so the mark goes either way; chosen_ is kept.
  current_.ClearChoice(this);
  QWidget::hideEvent(event);
}

}  // namespace klikan
