// SPDX-License-Identifier: MIT
#include "SearchReplayWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "MarkColours.h"
#include "cliques/SearchRecording.h"
#include "graph/GraphText.h"
#include "platform/Labels.h"
#include "platform/Lamp.h"
#include "platform/Layout.h"
#include "platform/QtColour.h"
#include "platform/TextCodec.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

namespace {

QLabel* Text(const QString& text, QWidget* parent, platform::FontSpec font = {.pixels = 15}) {
  return platform::MakeLabel(text, parent, font);
}

QPushButton* Button(const QString& caption, const QString& tip, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setToolTip(tip);
  return button;
}

// An imported name may be 32 KiB long; laying out such texts at every step
// would stall the window. Its start and its end tell it apart well enough.
QString Shown(const std::string& text) {
  constexpr qsizetype Longest = 32;
  const QString shown = platform::ToQString(text);
  if (shown.size() <= Longest) return shown;
  return shown.left(Longest / 2 - 1) + QStringLiteral("…") + shown.right(Longest / 2);
}

}  // namespace

SearchReplayWindow::SearchReplayWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), current_(context.current), replay_(cliques::SearchRecording{}) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Suche Schritt für Schritt"));
  setFont(platform::SansSerif({.pixels = 11}));
  // Beside the main window, so that the marks on its drawing stay in sight, and
  // cascaded from the exact solution's place so that both can be open at once.
  platform::PlaceWindow(this, 1253, 292, 648, 432);
  CreateControls();
  ConnectHandlers();
  StartOver();
  // A hidden window starts over when it is opened again.
  subscription_ = current_.Subscribe([this](graph::Changes what) {
    if (what.Has(graph::Change::Graph) && isVisible()) StartOver();
  });
}

void SearchReplayWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 616, 377);
  Panel->setFont(CourierNew({.pixels = 11}));

  auto* heading = Place(Text(QStringLiteral("Die Suche von „Berechnen!“"), Panel,
                             {.pixels = 19, .bold = true, .underline = true}),
                        8, 8, 400, 26);
  platform::SetTextColour(heading, platform::clRed);
  StepLabel = Place(Text(QString(), Panel), 8, 44, 352, 21);
  StartLabel = Place(Text(QString(), Panel), 8, 68, 352, 21);
  CliqueLamp = Place(new platform::Lamp(ReplayCliqueMarkColour, Panel), 8, 94, 15, 15);
  CliqueLabel = Place(Text(QString(), Panel), 30, 92, 330, 21);
  CandidateLamp = Place(new platform::Lamp(ReplayCandidateMarkColour, Panel), 8, 122, 15, 15);
  CandidatesLabel = Place(Text(QStringLiteral("Kandidaten B:"), Panel), 30, 120, 330, 21);
  CandidatesList = Place(new QListWidget(Panel), 8, 144, 352, 64);
  CandidatesList->setFont(CourierNew({.pixels = 16}));
  CandidatesList->setFlow(QListView::LeftToRight);
  CandidatesList->setWrapping(true);
  CandidatesList->setSpacing(4);
  CandidatesList->setSelectionMode(QAbstractItemView::NoSelection);
  CandidatesList->setFocusPolicy(Qt::NoFocus);
  QuestionLabel = Place(Text(QString(), Panel), 8, 216, 352, 21);
  AnswerLabel = Place(Text(QString(), Panel), 8, 240, 352, 42);
  AnswerLabel->setWordWrap(true);
  AnswerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  RecordedLabel = Place(Text(QStringLiteral("Gefundene Cliquen:"), Panel), 376, 44, 232, 21);
  RecordedList = Place(new QListWidget(Panel), 376, 68, 232, 214);
  RecordedList->setFont(CourierNew({.pixels = 16}));
  RecordedList->setSelectionMode(QAbstractItemView::NoSelection);
  RecordedList->setFocusPolicy(Qt::NoFocus);
  RecordedList->setStyleSheet(
      QStringLiteral("QListWidget { background: rgb(0, 0, 128); color: rgb(255, 255, 0); }"));

  StepButton = Place(Button(QStringLiteral("&Schritt"),
                            QStringLiteral("Den nächsten Kandidaten prüfen (Alt+S)"), Panel),
                     8, 296, 96, 25);
  NextCliqueButton =
      Place(Button(QStringLiteral("Bis zur &nächsten Clique"),
                   QStringLiteral("Weiter, bis die Suche eine Clique notiert (Alt+N)"), Panel),
            112, 296, 192, 25);
  ToEndButton = Place(Button(QStringLiteral("Bis zum &Ende"),
                             QStringLiteral("Die Suche zu Ende führen (Alt+E)"), Panel),
                      312, 296, 136, 25);
  RestartButton =
      Place(Button(QStringLiteral("Neu s&tarten"),
                   QStringLiteral("Von vorn, mit dem Graphen, wie er jetzt ist (Alt+T)"), Panel),
            456, 296, 152, 25);
  RunButton =
      Place(Button(QStringLiteral("&Abspielen"),
                   QStringLiteral("Von selbst weiter, bis Anhalten gedrückt wird (Alt+A)"), Panel),
            8, 336, 96, 25);
  SpeedLabel =
      Place(Text(QStringLiteral("&Geschwindigkeit:"), Panel, {.pixels = 11}), 112, 340, 120, 17);
  SpeedBox = Place(new QSpinBox(Panel), 232, 336, 120, 25);
  SpeedBox->setRange(1, 20);
  SpeedBox->setValue(2);
  SpeedBox->setSuffix(QStringLiteral(" Schritte/s"));
  SpeedBox->setToolTip(QStringLiteral("Schritte je Sekunde beim Abspielen (Alt+G)"));
  SpeedLabel->setBuddy(SpeedBox);
  CloseButton = Place(Button(QStringLiteral("S&chließen"),
                             QStringLiteral("Fenster schließen, die Markierung verschwindet "
                                            "(Alt+C)"),
                             Panel),
                      512, 336, 96, 25);
}

void SearchReplayWindow::ConnectHandlers() {
  connect(StepButton, &QPushButton::clicked, this, &SearchReplayWindow::StepClick);
  connect(NextCliqueButton, &QPushButton::clicked, this, &SearchReplayWindow::NextCliqueClick);
  connect(ToEndButton, &QPushButton::clicked, this, &SearchReplayWindow::ToEndClick);
  connect(RestartButton, &QPushButton::clicked, this, &SearchReplayWindow::StartOver);
  connect(RunButton, &QPushButton::clicked, this, &SearchReplayWindow::RunClick);
  connect(SpeedBox, &QSpinBox::valueChanged, this, &SearchReplayWindow::SpeedChange);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(&timer_, &QTimer::timeout, this, &SearchReplayWindow::TimerTick);
  SpeedChange();
}

void SearchReplayWindow::StartOver() {
  Pause();
  replay_ = cliques::SearchReplay(cliques::RecordSearch(current_.Store()));
  nodeNames_.clear();
  for (const std::string& name : replay_.Recording().Nodes()) nodeNames_.push_back(Shown(name));
  ShowStep();
}

void SearchReplayWindow::StepClick() {
  if (replay_.Step()) ShowStep();
}

void SearchReplayWindow::NextCliqueClick() {
  if (replay_.ToNextClique()) ShowStep();
}

void SearchReplayWindow::ToEndClick() {
  if (replay_.ToEnd()) ShowStep();
}

void SearchReplayWindow::RunClick() {
  if (timer_.isActive()) {
    Pause();
  } else if (!replay_.AtEnd()) {
    timer_.start();
    RunButton->setText(QStringLiteral("&Anhalten"));
  }
}

void SearchReplayWindow::SpeedChange() {
  timer_.setInterval(1000 / SpeedBox->value());
}

void SearchReplayWindow::TimerTick() {
  StepClick();
}

void SearchReplayWindow::Pause() {
  timer_.stop();
  RunButton->setText(QStringLiteral("&Abspielen"));
}

std::vector<std::string> SearchReplayWindow::MarkedClique() const {
  if (!isVisible() || replay_.Position() == 0) return {};
  const cliques::SearchRecording& recording = replay_.Recording();
  std::vector<std::string> names;
  for (const std::uint32_t member : recording.Clique(replay_.Current()))
    names.push_back(recording.Nodes()[member]);
  return names;
}

std::optional<std::string> SearchReplayWindow::MarkedCandidate() const {
  if (!isVisible() || replay_.Position() == 0) return std::nullopt;
  const cliques::SearchRecording& recording = replay_.Recording();
  const cliques::SearchStep& step = replay_.Current();
  return recording.Nodes()[recording.Candidates(step)[step.next]];
}

QString SearchReplayWindow::NodeName(std::uint32_t node) const {
  return nodeNames_[node];
}

void SearchReplayWindow::ShowStep() {
  if (replay_.Position() == 0) {
    ShowNoStepYet();
  } else {
    ShowCurrentStep();
  }
  ShowRecorded();
  const bool stepsLeft = !replay_.AtEnd();
  for (QPushButton* button : {StepButton, NextCliqueButton, ToEndButton, RunButton})
    button->setEnabled(stepsLeft);
  if (!stepsLeft) Pause();
  ShowMarks();
}

void SearchReplayWindow::ShowMarks() {
  const std::optional<std::string> candidate = MarkedCandidate();
  if (!candidate) {
    current_.ClearChoice(this);
    return;
  }
  platform::TextList clique;
  for (const std::string& member : MarkedClique()) clique.Add(member);
  current_.Choose(this, {{clique, ReplayCliqueMarkColour},
                         {platform::TextList{*candidate}, ReplayCandidateMarkColour}});
}

void SearchReplayWindow::ShowNoStepYet() {
  const std::size_t steps = replay_.StepCount();
  StepLabel->setText(steps == 0 ? QStringLiteral("Kein Schritt: der Graph hat keine Kante.")
                                : QStringLiteral("Noch kein Schritt, %1 stehen an.").arg(steps));
  StartLabel->setText(QStringLiteral("Startknoten:"));
  CliqueLabel->setText(QStringLiteral("Clique K:"));
  CandidatesList->clear();
  QuestionLabel->clear();
  AnswerLabel->clear();
}

void SearchReplayWindow::ShowCurrentStep() {
  const cliques::SearchRecording& recording = replay_.Recording();
  const cliques::SearchStep& step = replay_.Current();
  StepLabel->setText(
      QStringLiteral("Schritt %1 von %2").arg(replay_.Position()).arg(replay_.StepCount()));
  StartLabel->setText(QStringLiteral("Startknoten: %1 (Runde %2 von %3)")
                          .arg(NodeName(step.start))
                          .arg(step.start + 1)
                          .arg(recording.Nodes().Count()));
  platform::TextList members;
  for (const std::uint32_t member : recording.Clique(step)) members.Add(recording.Nodes()[member]);
  CliqueLabel->setText(QStringLiteral("Clique K: ") + Shown(graph::FormatClique(members)));

  CandidatesList->clear();
  const auto candidates = recording.Candidates(step);
  for (const std::uint32_t candidate : candidates) CandidatesList->addItem(NodeName(candidate));
  QListWidgetItem* tested = CandidatesList->item(static_cast<int>(step.next));
  tested->setBackground(platform::ToQColor(ReplayCandidateMarkColour));
  CandidatesList->scrollToItem(tested);

  const QString candidate = NodeName(candidates[step.next]);
  QuestionLabel->setText(QStringLiteral("Ist %1 mit allen Knoten von K verbunden?").arg(candidate));
  QString answer = step.adjacentToAll ? QStringLiteral("Ja: %1 kommt zu K.").arg(candidate)
                                      : QStringLiteral("Nein: %1 bleibt draußen.").arg(candidate);
  if (replay_.CurrentRecords()) {
    answer += QStringLiteral(" Der Durchlauf ist zu Ende, notiert wird ") +
              Shown(replay_.RecordedSoFar().back()) + QStringLiteral(".");
  }
  AnswerLabel->setText(answer);
  platform::SetTextColour(AnswerLabel, step.adjacentToAll ? platform::clGreen : platform::clRed);
}

void SearchReplayWindow::ShowRecorded() {
  const auto texts = replay_.RecordedSoFar();
  // Within one recording the list only grows or starts again from nothing.
  if (RecordedList->count() > static_cast<int>(texts.size())) RecordedList->clear();
  for (std::size_t i = static_cast<std::size_t>(RecordedList->count()); i < texts.size(); ++i)
    RecordedList->addItem(Shown(texts[i]));
  if (RecordedList->count() > 0) RecordedList->scrollToBottom();
}

void SearchReplayWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ShowMarks();
}

void SearchReplayWindow::hideEvent(QHideEvent* event) {
  Pause();
  QWidget::hideEvent(event);
  ShowMarks();
}

}  // namespace klikan
