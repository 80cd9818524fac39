// SPDX-License-Identifier: MIT
#include "ExactSolutionWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <cstdint>

#include "MarkColours.h"
#include "cliques/IdGraph.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/TextCodec.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

ExactSolutionWindow::ExactSolutionWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), current_(context.current) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Exakte Lösung"));
  setFont(platform::SansSerif({.pixels = 11}));
  // Beside the main window, so that its drawing stays in view, and high enough
  // that the replays opening below leave its list in view.
  platform::PlaceWindow(this, 1223, 0, 449, 560);
  CreateControls();
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  connect(CliqueList, &QListWidget::currentRowChanged, this, &ExactSolutionWindow::RowChosen);
  subscription_ = current_.Subscribe([this](graph::Changes what) { Heard(what); });
}

void ExactSolutionWindow::Heard(graph::Changes what) {
  // A hidden window is refreshed when it is opened again.
  if (what.HasGraphOrList() && isVisible()) Refresh();
  if (what.Has(graph::Change::Choice) && current_.Chosen().owner != this) DropChoice();
}

void ExactSolutionWindow::RowChosen() {
  if (dropping_) return;
  if (const std::optional<platform::TextList> members = ChosenMembers()) {
    current_.Choose(this, {{*members, ExactMark}});
  } else {
    current_.ClearChoice(this);
  }
}

void ExactSolutionWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 417, 513);
  Panel->setFont(CourierNew({.pixels = 11}));
  HeadingLabel = Place(platform::MakeLabel(QStringLiteral("Alle maximalen Cliquen:"), Panel,
                                           {.pixels = 15, .underline = true}),
                       8, 8, 300, 21);
  platform::SetTextColour(HeadingLabel, platform::clRed);
  CliqueList = Place(new QListWidget(Panel), 8, 32, 401, 369);
  CliqueList->setFont(CourierNew({.pixels = 16}));
  CliqueList->setUniformItemSizes(true);
  CliqueList->setStyleSheet(
      QStringLiteral("QListWidget { background: rgb(0, 0, 128); color: rgb(255, 255, 0); }"
                     "QListWidget::item { height: 18px; }"));
  LargestLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 15}), 8, 412, 401, 21);
  MissingLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 15}), 8, 436, 401, 21);
  LetterCaseLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 13}), 8, 458, 401, 19);
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel), 8,
            481, 97, 25);
}

void ExactSolutionWindow::ShowSentence(const QString& sentence) {
  LargestLabel->setText(sentence);
  MissingLabel->clear();
  LetterCaseLabel->clear();
}

void ExactSolutionWindow::Refresh() {
  current_.ClearChoice(this);
  DropChoice();
  dropping_ = true;
  CliqueList->clear();
  dropping_ = false;
  listing_.reset();
  const graph::AnalysisStore& store = current_.Store();
  // The count as the next reader of it would refresh it; the store stays untouched.
  const auto edgeCount = static_cast<std::uint8_t>(store.EdgeList.Count());
  const cliques::IdGraph graph = cliques::ReadIdGraph(store.NodeList, store.EdgeList, edgeCount);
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
  listing_.emplace(graph);
  const std::vector<bool> missing = cliques::MissingFromList(*listing_, store.CliqueList);
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(listing_->Count()));
  std::size_t missingCount = 0;
  for (std::size_t i = 0; i < listing_->Count(); ++i) {
    QString line = platform::ToQString(listing_->Text(i));
    if (missing[i]) {
      line += QStringLiteral("  fehlt in der Liste");
      ++missingCount;
    }
    lines << line;
  }
  CliqueList->addItems(lines);
  LargestLabel->setText(QStringLiteral("Größte Clique: %1 Knoten")
                            .arg(static_cast<qulonglong>(listing_->LargestSize())));
  MissingLabel->setText(QStringLiteral("Es fehlen in der Liste: %1 von %2")
                            .arg(static_cast<qulonglong>(missingCount))
                            .arg(static_cast<qulonglong>(listing_->Count())));
  LetterCaseLabel->setText(graph.likeNames
                               ? QStringLiteral("A und a: zwei Knoten, Kanten wie bei der Suche")
                               : QString());
}

void ExactSolutionWindow::DropChoice() {
  dropping_ = true;
  CliqueList->setCurrentRow(-1);
  dropping_ = false;
}

void ExactSolutionWindow::hideEvent(QHideEvent* event) {
  CliqueList->setCurrentRow(-1);
  QWidget::hideEvent(event);
}

std::optional<platform::TextList> ExactSolutionWindow::ChosenMembers() const {
  const int row = CliqueList->currentRow();
  if (!listing_ || row < 0) return std::nullopt;
  return listing_->Members(static_cast<std::size_t>(row));
}

}  // namespace klikan
