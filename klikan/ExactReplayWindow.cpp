// SPDX-License-Identifier: MIT
#include "ExactReplayWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "MarkColours.h"
#include "ReplayButton.h"
#include "ReplayFollowing.h"
#include "UnknownPlaces.h"
#include "WindowRegistry.h"
#include "cliques/AdjacencyTests.h"
#include "cliques/ExactCliques.h"
#include "cliques/ExactExplanation.h"
#include "cliques/IdGraph.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/NavyList.h"
#include "platform/ShownText.h"

namespace klikan {

using platform::Place;

namespace {

// Replays a recorded exact clique search move by move. StartOver records the search and resets
// position_; the buttons then just move position_ through the recording and call ShowStep, which
// brings labels, list, buttons and the mark on the drawing into line with it. position_ counts the
// moves made, so 0 means none and the current move is Steps()[position_ - 1]. The recording has to
// exist before a step is shown, which is why the constructor calls StartOver itself. Showing and
// hiding the window go through ShowMarks, which ties the mark to the window being visible.
QLabel* Text(const QString& text, QWidget* parent, platform::FontSpec font = {.pixels = 13}) {
  auto* label = platform::MakeLabel(text, parent, font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

namespace {

const WindowRegistration Registration{DescribeWindow<ExactReplayWindow>(
    30, QStringLiteral("E&xakte Suche Schritt für Schritt …"),
    {{{1920, 1080}, {1253, 526}}, {{1366, 768}, {718, 214}}, {{1024, 768}, {376, 214}}},
    &ExactReplayWindow::StartOver)};

}  // namespace

ExactReplayWindow::ExactReplayWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), current_(context.current) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Exakte Suche Schritt für Schritt"));
  setFont(platform::SansSerif({.pixels = 11}));
  // Where the greedy search's replay opens, a little aside, so that either can be brought up.
  platform::PlaceWindow(this, 1253, 526, 648, 554);
  CreateControls();
  ResultAnnouncer = new platform::Announcer(this);
  connect(StepButton, &QPushButton::clicked, this, &ExactReplayWindow::StepClick);
  connect(NextCliqueButton, &QPushButton::clicked, this, &ExactReplayWindow::NextCliqueClick);
  connect(ToEndButton, &QPushButton::clicked, this, &ExactReplayWindow::ToEndClick);
  connect(RestartButton, &QPushButton::clicked, this, &ExactReplayWindow::StartOver);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  // Ends in ShowStep, which writes to the controls and uses ResultAnnouncer, so both must exist by
  // now.
  StartOver();
  ShowPlaces();
  // Two reactions are handed over: one begins the replay anew, the other refreshes the line about
  // places and leaves position_ as it is.
  subscription_ = FollowForReplay(
      *this, current_, [this] { StartOver(); }, [this] { ShowPlaces(); });
}

void ExactReplayWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 616, 499);
  Panel->setFont(platform::CourierNew({.pixels = 11}));
  auto* heading = Place(Text(QStringLiteral("Die exakte Suche"), Panel,
                             {.pixels = 19, .bold = true, .underline = true}),
                        8, 8, 400, 26);
  platform::SetTextColour(heading, platform::clRed);
  StepLabel = Place(Text(QString(), Panel, {.pixels = 15}), 8, 44, 352, 21);
  // Room for every move on fifteen nodes; long imported names scroll rather than being cut.
  MoveArea = Place(new QScrollArea(Panel), 8, 70, 360, 236);
  platform::GiveRole(MoveArea, QAccessible::Pane);
  MoveArea->setAccessibleName(QStringLiteral("Zug der Suche"));
  MoveArea->setFrameShape(QFrame::NoFrame);
  // Without a horizontal bar and with a resizable widget, the labels wrap at the area's width and
  // long text grows downwards.
  MoveArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MoveArea->setWidgetResizable(true);
  // Made without a parent; setWidget below hands it to the scroll area, which owns it from then
  // on.
  auto* move = new QWidget;
  auto* lines = new QVBoxLayout(move);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(6);
  CliqueLabel = Text(QString(), move);
  CandidatesLabel = Text(QString(), move);
  ExcludedLabel = Text(QString(), move);
  ExplanationLabel = Text(QString(), move);
  for (QLabel* label : {CliqueLabel, CandidatesLabel, ExcludedLabel, ExplanationLabel})
    lines->addWidget(label);
  // Takes up the spare height, so that short texts stay together at the top.
  lines->addStretch();
  MoveArea->setWidget(move);
  ReportedLabel =
      Place(Text(QStringLiteral("Gemeldete Cliquen:"), Panel, {.pixels = 15}), 376, 44, 232, 21);
  ReportedList = Place(new QListWidget(Panel), 376, 68, 232, 238);
  platform::NameAfter(ReportedList, ReportedLabel);
  ReportedList->setFont(platform::CourierNew({.pixels = 16}));
  ReportedList->setSelectionMode(QAbstractItemView::NoSelection);
  // Nothing can be selected here, but the list stays reachable by Tab so that it can be scrolled
  // from the keyboard.
  ReportedList->setFocusPolicy(Qt::TabFocus);
  platform::MakeNavyList(ReportedList);
  WorkLabel = Place(Text(QString(), Panel), 8, 312, 600, 88);
  PlacesLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 13}), 8, 406, 600, 21);

  StepButton =
      Place(ReplayButton(QStringLiteral("&Schritt"),
                         QStringLiteral("Den nächsten Zug der Suche zeigen (Alt+S)"), Panel),
            8, 432, 96, 25);
  NextCliqueButton =
      Place(ReplayButton(
                QStringLiteral("Bis zur &nächsten Clique"),
                QStringLiteral("Weiter, bis die Suche eine maximale Clique meldet (Alt+N)"), Panel),
            112, 432, 192, 25);
  ToEndButton = Place(ReplayButton(QStringLiteral("Bis zum &Ende"),
                                   QStringLiteral("Die Suche zu Ende führen (Alt+E)"), Panel),
                      312, 432, 136, 25);
  RestartButton = Place(
      ReplayButton(QStringLiteral("Neu s&tarten"),
                   QStringLiteral("Von vorn, mit dem Graphen, wie er jetzt ist (Alt+T)"), Panel),
      456, 432, 152, 25);
  CloseButton = Place(ReplayButton(QStringLiteral("S&chließen"),
                                   QStringLiteral("Fenster schließen, die Markierung verschwindet "
                                                  "(Alt+C, Esc)"),
                                   Panel),
                      512, 466, 96, 25);
}

void ExactReplayWindow::StartOver() {
  const graph::AnalysisStore& store = current_.Store();
  const cliques::IdGraph& graph = current_.ExactGraph();
  recording_.emplace(cliques::RecordExactSearch(current_.SharedExactGraph()));
  // Must go back together with the new recording: a position of 40 would lie beyond the end of one
  // with 12 moves.
  position_ = 0;
  QStringList work;
  // Built for its counts of tests and calls; the moves shown come from recording_.
  const cliques::MaximalCliqueList exact(graph);
  // The budget that limits CheckEverySubset is passed along with its result, so the two uses must
  // keep the same constant. The greedy count is taken from the store, the other two ways work on
  // the exact graph.
  const cliques::WorkOfThreeWays ways{
      .exactTests = exact.AdjacencyTests(),
      .exactCalls = exact.SearchCalls(),
      .greedyTests = cliques::GreedyAdjacencyTests(store),
      .subsets = cliques::CheckEverySubset(graph, cliques::EverySubsetBudget),
      .subsetBudget = cliques::EverySubsetBudget,
      .nodes = graph.names.size()};
  for (const std::string& line : cliques::WorkComparison(ways)) work << FromUtf8(line);
  // A recording cut off at the limit ends before the search does, so the button to the end then
  // leads to the last recorded move.
  if (!recording_->Complete()) {
    work << QStringLiteral("Gezeigt werden die ersten %1 Züge.")
                .arg(cliques::ExactRecording::StepLimit);
  }
  WorkLabel->setText(work.join(QLatin1Char('\n')));
  ShowStep();
}

void ExactReplayWindow::ShowPlaces() {
  platform::SetElidedText(PlacesLabel, PlacesLine(current_));
}

void ExactReplayWindow::StepClick() {
  // Also covers a recording without moves, where both sides are 0.
  if (position_ == recording_->Steps().size()) return;
  ++position_;
  ShowStep();
}

void ExactReplayWindow::NextCliqueClick() {
  const auto& steps = recording_->Steps();
  if (position_ == steps.size()) return;
  // Advances before it tests, so it leaves a reporting move it already stands on. If moves 3 and 7
  // report a clique, the stops from the start are 3, then 7, then the last move.
  do {
    ++position_;
  } while (position_ < steps.size() &&
           steps[position_ - 1].kind != cliques::ExactStep::Kind::Report);
  ShowStep();
}

void ExactReplayWindow::ToEndClick() {
  position_ = recording_->Steps().size();
  ShowStep();
}

void ExactReplayWindow::ShowStep() {
  const cliques::ExactRecording& recording = *recording_;
  const std::size_t steps = recording.Steps().size();
  // Before the first move there is no step to read, as position_ - 1 would wrap around; the three
  // sets are shown empty instead.
  if (position_ == 0) {
    StepLabel->setText(steps == 0 ? QStringLiteral("Kein Schritt: es ist kein Graph vorhanden.")
                                  : QStringLiteral("Noch kein Schritt, %1 stehen an.").arg(steps));
    CliqueLabel->setText(QStringLiteral("R:"));
    CandidatesLabel->setText(QStringLiteral("P:"));
    ExcludedLabel->setText(QStringLiteral("X:"));
    ExplanationLabel->clear();
  } else {
    const cliques::ExactStep& step = recording.Steps()[position_ - 1];
    StepLabel->setText(QStringLiteral("Schritt %1 von %2").arg(position_).arg(steps));
    CliqueLabel->setText(QStringLiteral("R (wächst): ") +
                         FromUtf8(cliques::SetText(recording, step.clique, platform::ShownName)));
    CandidatesLabel->setText(
        QStringLiteral("P (Kandidaten): ") +
        FromUtf8(cliques::SetText(recording, step.candidates, platform::ShownName)));
    ExcludedLabel->setText(
        QStringLiteral("X (ausgeschlossen): ") +
        FromUtf8(cliques::SetText(recording, step.excluded, platform::ShownName)));
    ExplanationLabel->setText(
        FromUtf8(cliques::ExplainExactStep(recording, position_ - 1, platform::ShownName)));
  }
  // The number of rows the list should hold at this position. Before the first move there is no
  // index to ask for, so it is 0.
  const std::size_t reported = position_ == 0 ? 0 : recording.ReportedUpTo(position_ - 1);
  // Forward moves just append: going from 2 reported cliques to 5 adds those with index 2, 3 and
  // 4. After a restart the target is 0, so the old rows are cleared here.
  if (ReportedList->count() > static_cast<int>(reported)) ReportedList->clear();
  for (std::size_t i = static_cast<std::size_t>(ReportedList->count()); i < reported; ++i) {
    std::string text = "(";
    // Members named 1, 3 and 4 become "(1-3-4)", with long names shortened for display.
    for (std::size_t m = 0; m < recording.Reported()[i].size(); ++m)
      text +=
          (m > 0 ? "-" : "") + platform::ShownName(recording.Names()[recording.Reported()[i][m]]);
    ReportedList->addItem(FromUtf8(text + ")"));
  }
  if (ReportedList->count() > 0) ReportedList->scrollToBottom();
  // One condition serves all three forward buttons; for a recording without moves they are
  // disabled from the start.
  const bool stepsLeft = position_ < steps;
  for (QPushButton* button : {StepButton, NextCliqueButton, ToEndButton})
    button->setEnabled(stepsLeft);
  ShowMarks();
  // Comes last, because the announcer is given the labels and they must already hold this step's
  // text.
  ResultAnnouncer->SayShown({StepLabel, ExplanationLabel});
}

// Marks R of the current move, the clique as grown so far; P and X appear in the labels alone.
void ExactReplayWindow::ShowMarks() {
  // The order of the tests matters: position_ must be known to be above 0 before it is used as an
  // index. The visibility test also keeps the StartOver in the constructor from choosing anything.
  if (!isVisible() || position_ == 0 || recording_->Steps()[position_ - 1].clique.empty()) {
    current_.ClearChoice(this);
    return;
  }
  platform::TextList members;
  // The ids count within the recording, so their names must come from it and not from the present
  // graph.
  for (const std::uint32_t id : recording_->Steps()[position_ - 1].clique)
    members.Add(recording_->Names()[id]);
  current_.Choose(this, {{members, ReplayCliqueMark}});
}

void ExactReplayWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Puts back the mark that was taken away on hiding, for whatever move position_ stands at.
  ShowMarks();
}

void ExactReplayWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The window no longer counts as visible when the hide event arrives, so this call takes the
  // clearing path.
  ShowMarks();
}

}  // namespace klikan
