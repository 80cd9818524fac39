// SPDX-License-Identifier: MIT
#include "ExactSolutionWindow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cstdint>

#include "ExactSolutionMenu.h"
#include "MarkColours.h"
#include "UnknownPlaces.h"
#include "WindowRegistry.h"
#include "cliques/FoundEntries.h"
#include "cliques/GapSentences.h"
#include "cliques/IdGraph.h"
#include "platform/Accessible.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/NavyList.h"
#include "platform/ShownText.h"
#include "platform/TextCodec.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

namespace {

// Lists the maximal cliques of the current graph and says in sentences below them how the found
// list compares. Refresh does the main work: it drops the old choice, rows and listing, then shows
// either a single sentence or a new listing with its flags and sentences. Rows, listing_ and
// missing_ share one index, so they have to be renewed together. Heard decides what a change
// requires, from a whole Refresh down to the sentences alone. A row chosen goes through RowChosen
// to the current graph with this window as owner, and dropping_ silences that path while the
// window itself changes the row.
const WindowRegistration Registration{DescribeWindow<ExactSolutionWindow>(
    10, QStringLiteral("&Exakte Lösung …"),
    {{{1920, 1080}, {1223, 0}}, {{1366, 768}, {917, 0}}, {{1024, 768}, {575, 0}}},
    &ExactSolutionWindow::Refresh)};

}  // namespace

ExactSolutionWindow::ExactSolutionWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), current_(context.current) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Exakte Lösung"));
  setFont(platform::SansSerif({.pixels = 11}));
  // Beside the main window, so that its drawing stays in view, and high enough
  // that the replays opening below leave its list in view.
  platform::PlaceWindow(this, 1223, 0, 449, 660);
  CreateControls();
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  connect(CliqueList, &RowListView::currentRowChanged, this, &ExactSolutionWindow::RowChosen);
  subscription_ = current_.Subscribe([this](graph::Changes what) { Heard(what); });
  // Comes after CreateControls, because the menu's constructor already reads CliqueList.
  Menu = new ExactSolutionMenu(*this, context);
}

// Refresh ends in ShowGap, so a change of graph or list covers a new answer as well. An answer
// alone leaves the rows and the chosen entry untouched.
void ExactSolutionWindow::Heard(graph::Changes what) {
  // A hidden window is refreshed when it is opened again.
  if (what.HasGraphOrList() && isVisible()) {
    Refresh();
  } else if (what.Has(graph::Change::Answer) && isVisible()) {
    ShowGap();
  }

  // Another owner's choice takes the place of this window's, so the row here is let go. Without
  // the owner test, the window's own Choose would deselect the row just clicked.
  if (what.Has(graph::Change::Choice) && current_.Chosen().owner != this) DropChoice();
}

// Runs on every change of the current row. Row -1 has no members, so losing the selection takes
// the mark away.
void ExactSolutionWindow::RowChosen() {
  if (dropping_) return;
  if (const std::optional<platform::TextList> members = ChosenMembers()) {
    current_.Choose(this, {{*members, ExactMark}});
  } else {
    current_.ClearChoice(this);
  }
}

void ExactSolutionWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 417, 613);
  Panel->setFont(CourierNew({.pixels = 11}));
  HeadingLabel =
      Place(platform::MakeLabel(QStringLiteral("Alle maximalen Cliquen, die größten zuerst:"),
                                Panel, {.pixels = 15, .underline = true}),
            8, 8, 401, 21);
  platform::SetTextColour(HeadingLabel, platform::clRed);
  // The main window's "Maximale Clique:" means the largest; here the two are told apart.
  MeaningLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 11}), 8, 30, 401, 17);
  platform::SetElidedText(MeaningLabel,
                          QStringLiteral("maximal: nicht erweiterbar; größte: die meisten Knoten"));
  CliqueList = Place(new RowListView(Panel), 8, 50, 401, 258);
  CliqueRows = new ExactCliqueRows(CliqueList);
  CliqueList->setModel(CliqueRows);
  platform::NameAfter(CliqueList, HeadingLabel);
  CliqueList->setFont(CourierNew({.pixels = 16}));
  CliqueList->setUniformItemSizes(true);
  // Cut between members by the window itself, never in the middle of a name.
  CliqueList->setTextElideMode(Qt::ElideNone);
  platform::MakeNavyList(CliqueList, 18);
  // The tops given below are those for sentences of one row each. StackSentences later moves all
  // but the first, whose top of 314 is where the stack starts.
  const auto sentence = [this](int top) {
    return Place(platform::MakeLabel(QString(), Panel, {.pixels = 13}), 8, top, 401, 19);
  };
  LargestLabel = sentence(314);
  ListLabel = sentence(334);
  StaleLabel = sentence(354);
  AnswerLabel = sentence(374);
  EvidenceLabel = sentence(394);
  MissingLabel = sentence(414);
  PlacesLabel = sentence(436);
  LetterCaseLabel = sentence(456);
  // Below the room the five gap sentences take when each needs a second row.
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel), 8,
            581, 97, 25);
}

// For the cases without a listing: the one sentence takes the first label, and the rest are
// emptied so that nothing about an earlier graph stays. PlacesLabel is left alone, since Refresh
// has already set it.
void ExactSolutionWindow::ShowSentence(const QString& sentence) {
  platform::SetWrappedText(LargestLabel, sentence);
  for (QLabel* label : {ListLabel, StaleLabel, AnswerLabel, EvidenceLabel}) {
    platform::SetWrappedText(label, QString());
  }
  for (QLabel* label : {MissingLabel, LetterCaseLabel}) platform::SetElidedText(label, QString());
  StackSentences();
}

// With two rows in each of the first five sentences, the stack runs from 314 to 514, the missing
// line follows, the places line starts at 536 and the last label ends just above 576, clear of the
// close button at 581.
void ExactSolutionWindow::StackSentences() {
  constexpr int row = 20;
  int top = LargestLabel->y();
  for (QLabel* label : {LargestLabel, ListLabel, StaleLabel, AnswerLabel, EvidenceLabel,
                        MissingLabel, PlacesLabel, LetterCaseLabel}) {
    // The places line keeps a little apart from the list's sentences above it.
    if (label == PlacesLabel) top += 2;
    // Rows are counted by the line breaks in the label's text: one break means two rows, a height
    // of 39 and the next label 40 lower. An empty label still counts as one row and keeps its
    // place.
    const int rows = static_cast<int>(label->text().count(u'\n')) + 1;
    label->setGeometry(label->x(), top, label->width(), rows * row - 1);
    top += rows * row;
  }
}

void ExactSolutionWindow::ShowGap() {
  // Without a listing the label holds Refresh's single sentence, which must not be overwritten.
  if (!listing_) return;
  const cliques::GapSentences gap = cliques::DescribeGap(
      *listing_, current_.Store().CliqueList, cliqueNow_, current_.FoundListFitsGraph(),
      current_.AnsweredSize(), [](const std::string& text) {
        return platform::ShownText(text, platform::ShownLineLength).toStdString();
      });
  platform::SetWrappedText(LargestLabel, platform::ToQString(gap.largest));
  platform::SetWrappedText(ListLabel, platform::ToQString(gap.list));
  platform::SetWrappedText(StaleLabel, platform::ToQString(gap.stale));
  platform::SetWrappedText(AnswerLabel, platform::ToQString(gap.answer));
  platform::SetWrappedText(EvidenceLabel, platform::ToQString(gap.evidence));
  StackSentences();
}

void ExactSolutionWindow::ShowPlaces() {
  platform::SetElidedText(PlacesLabel, PlacesLine(current_));
}

void ExactSolutionWindow::Refresh() {
  // Done before the early returns below, so the places line is right for a graph that gets no
  // listing too.
  ShowPlaces();
  current_.ClearChoice(this);
  DropChoice();
  // Emptying the rows may change the current row, which must not reach RowChosen. The flag is set
  // only after DropChoice, because DropChoice resets it to false on its way out.
  dropping_ = true;
  CliqueRows->Clear();
  dropping_ = false;
  // The rows are gone by now, so none is left without a listing behind it. Until the new one is
  // made, RowCount gives 0 and ShowGap does nothing.
  listing_.reset();
  const graph::AnalysisStore& store = current_.Store();
  const cliques::IdGraph& graph = current_.ExactGraph();
  // Tested before the edges, as a graph without nodes has no edges either and would get the wrong
  // sentence. A graph of exactly ExactNodeLimit nodes is still listed.
  if (graph.names.empty()) {
    ShowSentence(QStringLiteral("Es ist kein Graph vorhanden."));
    return;
  }
  if (graph.edgeCount == 0) {
    ShowSentence(QStringLiteral("Der Graph hat keine Kanten."));
    return;
  }
  if (graph.names.size() > cliques::ExactNodeLimit) {
    ShowSentence(QStringLiteral("Der Graph hat für die exakte Lösung zu viele Knoten."));
    return;
  }
  listing_.emplace(current_.SharedExactGraph());
  cliqueNow_ = cliques::CliquesOfGraph(graph, store.CliqueList);
  // An empty list, or one of an earlier graph, says nothing about this graph's cliques.
  const bool compared = store.CliqueList.Count() > 0 && current_.FoundListFitsGraph();
  // Without a comparison every clique still gets a flag, set to false: FullText looks one up for
  // each row, and no row may then be noted as missing.
  missing_ = compared ? cliques::MissingFromList(*listing_, store.CliqueList)
                      : std::vector<bool>(listing_->Count(), false);
  const QFontMetrics metrics(CliqueList->font());
  // The scroll bar's width is taken off whether or not it shows. With a frame of 1 and a scroll
  // bar of 16 pixels, the list's 401 leave 401 - 2 - 16 - 8 = 375 for text.
  const int width = CliqueList->width() - 2 * CliqueList->frameWidth() -
                    CliqueList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
  const auto missingCount =
      static_cast<std::size_t>(std::count(missing_.begin(), missing_.end(), true));
  CliqueRows->Show(*listing_, missing_, metrics, width);
  // A full list reads "0 von 12", whereas a list that was not compared leaves the line empty.
  platform::SetElidedText(MissingLabel, compared
                                            ? QStringLiteral("Es fehlen in der Liste: %1 von %2")
                                                  .arg(static_cast<qulonglong>(missingCount))
                                                  .arg(static_cast<qulonglong>(listing_->Count()))
                                            : QString());
  const auto shownName = [&graph](std::uint32_t id) {
    return platform::ShownText(graph.names[id], platform::ShownNameLength);
  };
  // Both names go into one arg call, which fills the places together. With chained calls, a node
  // named "%2" would itself be replaced.
  platform::SetElidedText(
      LetterCaseLabel,
      graph.likeNames
          ? QStringLiteral("%1 und %2: zwei Knoten, Kanten wie bei der Suche")
                .arg(shownName(graph.firstLikeNames.first), shownName(graph.firstLikeNames.second))
          : QString());
  // Comes last, since it needs the new listing_ and cliqueNow_ and then stacks all the labels
  // again.
  ShowGap();
}

// Setting the row makes the list signal RowChosen, which would clear the choice; the flag makes it
// return at once.
void ExactSolutionWindow::DropChoice() {
  dropping_ = true;
  CliqueList->setCurrentRow(-1);
  dropping_ = false;
}

void ExactSolutionWindow::hideEvent(QHideEvent* event) {
  // Deliberately without dropping_: the signal has to reach RowChosen, which then removes the mark
  // from the drawing.
  CliqueList->setCurrentRow(-1);
  QWidget::hideEvent(event);
}

std::size_t ExactSolutionWindow::RowCount() const {
  return listing_ ? listing_->Count() : 0;
}

// The row must be below RowCount(): neither the listing nor the flag is checked here.
std::string ExactSolutionWindow::FullText(std::size_t row) const {
  return listing_->Text(row) + (missing_[row] ? MissingFromListNote : "");
}

platform::TextList ExactSolutionWindow::FullTexts() const {
  platform::TextList rows;
  for (std::size_t i = 0; i < RowCount(); ++i) rows.Add(FullText(i));
  return rows;
}

std::optional<platform::TextList> ExactSolutionWindow::ChosenMembers() const {
  const int row = CliqueList->currentRow();
  if (!listing_ || row < 0) return std::nullopt;
  return listing_->Members(static_cast<std::size_t>(row));
}

}  // namespace klikan
