// SPDX-License-Identifier: MIT
#include "SearchReplayWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "MarkColours.h"
#include "ReplayButton.h"
#include "ReplayFollowing.h"
#include "SearchReplayHandout.h"
#include "UnknownPlaces.h"
#include "WindowRegistry.h"
#include "cliques/NodeOrder.h"
#include "cliques/SearchExplanation.h"
#include "cliques/SearchProtocol.h"
#include "cliques/SearchRecording.h"
#include "graph/GraphText.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/EscapeCloses.h"
#include "platform/FileIo.h"
#include "platform/Labels.h"
#include "platform/Lamp.h"
#include "platform/Layout.h"
#include "platform/ListReorder.h"
#include "platform/NavyList.h"
#include "platform/QtColour.h"
#include "platform/SaveReasons.h"
#include "platform/ShownText.h"
#include "platform/TextCodec.h"

namespace klikan {

using platform::CourierNew;
using platform::Place;

namespace {

QLabel* Text(const QString& text, QWidget* parent, platform::FontSpec font = {.pixels = 15}) {
  return platform::MakeLabel(text, parent, font);
}

// Shortens a name for the window; protocols use WholeName instead.
QString Shown(const std::string& name) {
  return platform::ShownText(name, platform::ShownNameLength);
}

// A protocol keeps every name whole, in the encoding the page declares.
std::string WholeName(const std::string& name) {
  return platform::ToQString(name).toStdString();
}

// Joins the half-open range from, to: of three lines, 1 to 3 gives the second and third. An empty
// range gives an empty text, and to must not exceed the number of lines.
QString Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  QStringList joined;
  for (std::size_t i = from; i < to; ++i) joined << QString::fromStdString(lines[i]);
  return joined.join(QLatin1Char('\n'));
}

// Ignores case, so "Suche.HTML" ends with ".html". The length is tested first because the
// subtraction would otherwise wrap around below zero.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         QString::fromStdString(text.substr(text.size() - end.size()))
                 .compare(QString::fromStdString(end), Qt::CaseInsensitive) == 0;
}

}  // namespace

namespace {

// StartOver is handed over along with the window because FollowForReplay skips a hidden one when
// the graph changes; opening it again has to make up for that.
const WindowRegistration Registration{DescribeWindow<SearchReplayWindow>(
    20, QStringLiteral("&Suche Schritt für Schritt …"),
    {{{1920, 1080}, {1223, 526}}, {{1366, 768}, {718, 214}}, {{1024, 768}, {376, 214}}},
    &SearchReplayWindow::StartOver)};

}  // namespace

// replay_ starts on an empty recording, which StartOver replaces. Controls, announcer and handlers
// come before that call, because it goes through Pause and ShowStep, which use them.
SearchReplayWindow::SearchReplayWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      current_(context.current),
      dialogs_(context.dialogs),
      random_(context.random),
      replay_(cliques::SearchRecording{}) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Suche Schritt für Schritt"));
  setFont(platform::SansSerif({.pixels = 11}));
  // Beside the main window's drawing, so that the marks on it stay in sight, and
  // below the exact solution's list so that both can be read at once.
  platform::PlaceWindow(this, 1223, 526, 648, 554);
  CreateControls();
  ResultAnnouncer = new platform::Announcer(this);
  ConnectHandlers();
  Handout = OfferReplayHandout(*this, context);
  // The window is not visible yet, so this fills the labels but marks nothing on the drawing.
  StartOver();
  ShowPlaces();
  subscription_ = FollowForReplay(
      *this, current_, [this] { StartOver(); }, [this] { ShowPlaces(); });
}

// Two columns of fixed pixel places: the left one ends at 8 + 352 = 360, the right one starts at
// 376. Explanation, order, notes and buttons run below across both.
void SearchReplayWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 616, 499);
  Panel->setFont(CourierNew({.pixels = 11}));

  auto* heading = Place(Text(QStringLiteral("Die Suche von „Berechnen!“"), Panel,
                             {.pixels = 19, .bold = true, .underline = true}),
                        8, 8, 400, 26);
  platform::SetTextColour(heading, platform::clRed);
  StepLabel = Place(Text(QString(), Panel), 8, 44, 352, 21);
  StartLabel = Place(Text(QString(), Panel), 8, 68, 352, 21);
  // Takes its colour from the mark used on the drawing, so it serves as a legend that cannot drift
  // from the mark.
  CliqueLamp = Place(new platform::Lamp(ReplayCliqueMark.colour, Panel), 8, 94, 15, 15);
  CliqueLamp->setAccessibleName(QStringLiteral("Farbe von K auf der Zeichnung"));
  CliqueLabel = Place(Text(QString(), Panel), 30, 92, 330, 21);
  // Narrow digits, so that K of fifteen members fits in one line.
  CliqueLabel->setFont(platform::SansSerif({.pixels = 12}));
  CandidateLamp = Place(new platform::Lamp(ReplayCandidateMark.colour, Panel), 8, 122, 15, 15);
  CandidateLamp->setAccessibleName(QStringLiteral("Farbe des Kandidaten auf der Zeichnung"));
  CandidatesLabel = Place(Text(QStringLiteral("Kandidaten B:"), Panel), 30, 120, 330, 21);
  CandidatesList = Place(new QListWidget(Panel), 8, 144, 352, 64);
  platform::NameAfter(CandidatesList, CandidatesLabel);
  CandidatesList->setFont(CourierNew({.pixels = 16}));
  // Candidates run from left to right and wrap like words in a text, which keeps their order
  // readable in a low box.
  CandidatesList->setFlow(QListView::LeftToRight);
  CandidatesList->setWrapping(true);
  CandidatesList->setSpacing(4);
  // The colours of the entries tell the state of the search, so selection is off. The list can
  // still be reached with Tab, to scroll it from the keyboard.
  CandidatesList->setSelectionMode(QAbstractItemView::NoSelection);
  CandidatesList->setFocusPolicy(Qt::TabFocus);
  // Wide and tall enough for every move of a step on fifteen nodes; long
  // imported names may need more, which then scrolls rather than being cut.
  ExplanationArea = Place(new QScrollArea(Panel), 8, 216, 600, 128);
  platform::GiveRole(ExplanationArea, QAccessible::Pane);
  ExplanationArea->setAccessibleName(QStringLiteral("Erklärung des Schritts"));
  ExplanationArea->setFrameShape(QFrame::NoFrame);
  // The content follows the width of the area, so the labels wrap and a long explanation grows
  // downwards only.
  ExplanationArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ExplanationArea->setWidgetResizable(true);
  // Has no parent at first; setWidget below makes the scroll area its owner.
  auto* explanation = new QWidget;
  auto* lines = new QVBoxLayout(explanation);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(6);
  QuestionLabel = Text(QString(), explanation, {.pixels = 13});
  AnswerLabel = Text(QString(), explanation, {.pixels = 13});
  for (QLabel* label : {QuestionLabel, AnswerLabel}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines->addWidget(label);
  }
  // Takes up the spare height, so that a short explanation stays at the top.
  lines->addStretch();
  ExplanationArea->setWidget(explanation);
  // The explanation keeps the focus a window opens with; the candidates come next.
  setTabOrder(ExplanationArea, CandidatesList);

  RecordedLabel = Place(Text(QStringLiteral("Gefundene Cliquen:"), Panel), 376, 44, 232, 21);
  RecordedList = Place(new QListWidget(Panel), 376, 68, 232, 108);
  platform::NameAfter(RecordedList, RecordedLabel);
  RecordedList->setFont(CourierNew({.pixels = 16}));
  RecordedList->setSelectionMode(QAbstractItemView::NoSelection);
  RecordedList->setFocusPolicy(Qt::TabFocus);
  platform::MakeNavyList(RecordedList);

  OrderLabel = Place(Text(QStringLiteral("&Reihenfolge:"), Panel, {.pixels = 11}), 8, 354, 88, 17);
  OrderBox = Place(new QComboBox(Panel), 96, 350, 208, 25);
  // The positions matter: OrderChosen and ManualOrderChanged work with index 0 for list order, 1
  // for shuffled and 2 for by hand.
  OrderBox->addItems({QStringLiteral("wie in der Knotenliste"),
                      QStringLiteral("zufällig (neu mischen)"), QStringLiteral("von Hand")});
  OrderBox->setToolTip(
      QStringLiteral("In welcher Reihenfolge die Suche Startknoten und Kandidaten nimmt (Alt+R)"));
  OrderLabel->setBuddy(OrderBox);
  ManualOrderList = Place(new QListWidget(Panel), 312, 348, 296, 29);
  ManualOrderList->setAccessibleName(QStringLiteral("Reihenfolge von Hand"));
  ManualOrderList->setFont(CourierNew({.pixels = 13}));
  ManualOrderList->setFlow(QListView::LeftToRight);
  // A drag within the list moves the entry in the model, whose rowsMoved signal leads to
  // ManualOrderChanged.
  ManualOrderList->setDragDropMode(QAbstractItemView::InternalMove);
  ManualOrderList->setDefaultDropAction(Qt::MoveAction);
  ManualOrderList->setToolTip(
      QStringLiteral("Knoten mit der Maus an ihren Platz ziehen oder mit Strg+Pfeil verschieben"));
  platform::MoveEntriesByKeys(ManualOrderList);
  // Stays hidden in list order; OrderChosen shows it for the other two.
  ManualOrderList->hide();
  NoteLabel = Place(Text(QString(), Panel, {.pixels = 13}), 8, 382, 600, 21);
  platform::SetTextColour(NoteLabel, platform::clGreen);
  PlacesLabel = Place(Text(QString(), Panel, {.pixels = 13}), 8, 406, 600, 21);

  StepButton = Place(ReplayButton(QStringLiteral("&Schritt"),
                                  QStringLiteral("Den nächsten Kandidaten prüfen (Alt+S)"), Panel),
                     8, 432, 96, 25);
  NextCliqueButton = Place(
      ReplayButton(QStringLiteral("Bis zur &nächsten Clique"),
                   QStringLiteral("Weiter, bis die Suche eine Clique notiert (Alt+N)"), Panel),
      112, 432, 192, 25);
  ToEndButton = Place(ReplayButton(QStringLiteral("Bis zum &Ende"),
                                   QStringLiteral("Die Suche zu Ende führen (Alt+E)"), Panel),
                      312, 432, 136, 25);
  RestartButton = Place(
      ReplayButton(QStringLiteral("Neu s&tarten"),
                   QStringLiteral("Von vorn, mit dem Graphen, wie er jetzt ist (Alt+T)"), Panel),
      456, 432, 152, 25);
  RunButton = Place(
      ReplayButton(QStringLiteral("&Abspielen"),
                   QStringLiteral("Von selbst weiter, bis Anhalten gedrückt wird (Alt+A)"), Panel),
      8, 466, 96, 25);
  SpeedLabel =
      Place(Text(QStringLiteral("&Geschwindigkeit:"), Panel, {.pixels = 11}), 112, 470, 120, 17);
  SpeedBox = Place(new QSpinBox(Panel), 232, 466, 120, 25);
  // The lower limit of 1 also keeps SpeedChange from dividing by zero.
  SpeedBox->setRange(1, 20);
  SpeedBox->setValue(2);
  SpeedBox->setToolTip(QStringLiteral("Schritte je Sekunde beim Abspielen (Alt+G)"));
  SpeedLabel->setBuddy(SpeedBox);
  platform::NameAfter(SpeedBox, SpeedLabel);
  ProtocolButton =
      Place(ReplayButton(QStringLiteral("&Protokoll speichern …"),
                         QStringLiteral("Die Schritte als Tabelle speichern, als CSV oder "
                                        "als Webseite zum Drucken (Alt+P)"),
                         Panel),
            376, 184, 232, 25);
  CloseButton = Place(ReplayButton(QStringLiteral("S&chließen"),
                                   QStringLiteral("Fenster schließen, die Markierung verschwindet "
                                                  "(Alt+C, Esc)"),
                                   Panel),
                      512, 466, 96, 25);
}

// Needs the controls from CreateControls. The signals chosen here report the user's actions, so
// changes the code makes to the order box or the order list do not call the handlers again.
void SearchReplayWindow::ConnectHandlers() {
  connect(StepButton, &QPushButton::clicked, this, &SearchReplayWindow::StepClick);
  connect(NextCliqueButton, &QPushButton::clicked, this, &SearchReplayWindow::NextCliqueClick);
  connect(ToEndButton, &QPushButton::clicked, this, &SearchReplayWindow::ToEndClick);
  connect(RestartButton, &QPushButton::clicked, this, &SearchReplayWindow::StartOver);
  connect(RunButton, &QPushButton::clicked, this, &SearchReplayWindow::RunClick);
  connect(SpeedBox, &QSpinBox::valueChanged, this, &SearchReplayWindow::SpeedChange);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  // activated comes from the user's choice and also when the same entry is chosen again, so
  // picking the shuffled order twice shuffles anew. setCurrentIndex does not emit it, which lets
  // StartOver and ManualOrderChanged set the box without coming back here.
  connect(OrderBox, &QComboBox::activated, this, &SearchReplayWindow::OrderChosen);
  // FillManualOrder clears the list and adds entries, which is no move, so filling it does not set
  // off ManualOrderChanged.
  connect(ManualOrderList->model(), &QAbstractItemModel::rowsMoved, this,
          &SearchReplayWindow::ManualOrderChanged);
  connect(ProtocolButton, &QPushButton::clicked, this, &SearchReplayWindow::ProtocolClick);
  connect(&timer_, &QTimer::timeout, this, &SearchReplayWindow::TimerTick);
  // The box got its value before it was connected, so the timer's interval and the suffix are set
  // here once by hand.
  SpeedChange();
}

// Records the whole search on the graph as it is now and goes back to before its first step. The
// buttons then only move through that recording; a new graph or a new order needs another call.
void SearchReplayWindow::StartOver() {
  Pause();
  const graph::AnalysisStore& store = current_.Store();
  // An order of another graph's nodes no longer fits.
  if (order_.size() != store.NodeList.Count()) {
    // An empty order_ stands for list order, so with list order in force this branch normally runs
    // as well and merely sets the same state again.
    order_.clear();
    OrderBox->setCurrentIndex(0);
    ManualOrderList->hide();
  }
  // The old recording goes first: on long names each holds megabytes of them.
  replay_ = cliques::SearchReplay(cliques::SearchRecording{});
  largerNote_.clear();
  if (order_.empty()) {
    replay_ = cliques::SearchReplay(cliques::RecordSearch(store));
  } else {
    // Records a second time in list order for comparison. The note is optional and is kept for
    // ShowStep, which holds it back until the end.
    replay_ = cliques::SearchReplay(cliques::RecordSearch(store, order_));
    const std::optional<std::string> note =
        cliques::LargerCliqueNote(cliques::RecordSearch(store), replay_.Recording());
    if (note) largerNote_ = QString::fromStdString(*note);
  }
  // Shortens each name once per recording. The positions are those of Nodes(), which NodeName
  // relies on.
  nodeNames_.clear();
  for (const std::string& name : replay_.Recording().Nodes()) nodeNames_.push_back(Shown(name));
  ShowStep();
}

void SearchReplayWindow::ShowPlaces() {
  platform::SetElidedText(PlacesLabel, PlacesLine(current_));
}

// Sets order_ from the chosen entry, then records anew. Entries of order_ are places in the
// store's NodeList, not names.
void SearchReplayWindow::OrderChosen(int index) {
  const std::size_t count = current_.Store().NodeList.Count();
  if (index == 0) {
    order_.clear();
  } else if (index == 1) {
    order_ = cliques::ShuffledOrder(count, random_);
  } else if (order_.size() != count) {
    // Reached only if the present order does not fit. Going from shuffled to by hand therefore
    // keeps the shuffled order as the one to rearrange.
    order_ = cliques::ListOrder(count);
  }
  // A shuffled order is shown too, so that the student sees which it is.
  ManualOrderList->setVisible(index != 0);
  if (index != 0) FillManualOrder();
  StartOver();
}

// Each entry carries its place in the NodeList as data. The text could not serve for that, since
// long names are shown shortened and may then look alike.
void SearchReplayWindow::FillManualOrder() {
  const platform::TextList& nodes = current_.Store().NodeList;
  ManualOrderList->clear();
  for (const std::size_t place : order_) {
    auto* item = new QListWidgetItem(Shown(nodes[place]), ManualOrderList);
    item->setData(Qt::UserRole, static_cast<qulonglong>(place));
  }
}

// Rebuilds order_ from the places stored in the entries: with a, b, c in the list, dragging c to
// the front gives 2, 0, 1.
void SearchReplayWindow::ManualOrderChanged() {
  // A shuffled order moved by hand is one of the hand's.
  OrderBox->setCurrentIndex(2);
  order_.clear();
  for (int i = 0; i < ManualOrderList->count(); ++i)
    order_.push_back(ManualOrderList->item(i)->data(Qt::UserRole).toULongLong());
  StartOver();
}

// Writes the recording as a whole, however far the replay has gone. The ending of the chosen name
// decides the format.
void SearchReplayWindow::ProtocolClick() {
  const std::optional<std::string> chosen = dialogs_.Execute(ProtocolDialog);
  if (!chosen) return;
  const bool page = EndsWith(*chosen, ".html") || EndsWith(*chosen, ".htm");
  // Anything without a known ending becomes a CSV file: "suche" is saved as "suche.csv" and
  // "suche.txt" as "suche.txt.csv".
  const std::string path = page || EndsWith(*chosen, ".csv") ? *chosen : *chosen + ".csv";
  const cliques::SearchRecording& recording = replay_.Recording();
  const std::string bytes = page ? cliques::ProtocolHtml(recording, WholeName)
                                 : cliques::ProtocolCsv(recording, WholeName);
  std::string error;
  if (!platform::SaveFile(path, bytes, &error)) {
    dialogs_.Message(platform::SaveFailedMessage(path, error), "Cliquen-Problem: Fehler");
  }
}

// A false from Step means that nothing moved, so the window is not redrawn and the same step is
// not announced twice. The next two handlers work the same way.
void SearchReplayWindow::StepClick() {
  if (replay_.Step()) ShowStep();
}

void SearchReplayWindow::NextCliqueClick() {
  if (replay_.ToNextClique()) ShowStep();
}

void SearchReplayWindow::ToEndClick() {
  if (replay_.ToEnd()) ShowStep();
}

// One button for both directions: it pauses while the timer runs and otherwise starts it, unless
// the search is already at its end.
void SearchReplayWindow::RunClick() {
  if (timer_.isActive()) {
    Pause();
  } else if (!replay_.AtEnd()) {
    timer_.start();
    RunButton->setText(QStringLiteral("&Anhalten"));
  }
}

void SearchReplayWindow::SpeedChange() {
  SpeedBox->setSuffix(SpeedBox->value() == 1 ? QStringLiteral(" Schritt/s")
                                             : QStringLiteral(" Schritte/s"));
  // Whole milliseconds: 2 steps a second give 500, 3 give 333 and the limit of 20 gives 50.
  timer_.setInterval(1000 / SpeedBox->value());
}

// Goes the way of the step button, so ShowStep stops the timer when the last step is reached.
void SearchReplayWindow::TimerTick() {
  StepClick();
}

// May be called when nothing is running: stopping an idle timer does nothing, and the caption is
// set to the same text.
void SearchReplayWindow::Pause() {
  timer_.stop();
  RunButton->setText(QStringLiteral("&Abspielen"));
}

// Gives the names of K's members, or none if the window is hidden or no step has been taken.
// Position 0 has to be ruled out before Current() is asked for a step.
std::vector<std::string> SearchReplayWindow::MarkedClique() const {
  if (!isVisible() || replay_.Position() == 0) return {};
  const cliques::SearchRecording& recording = replay_.Recording();
  std::vector<std::string> names;
  for (const std::uint32_t member : recording.Clique(replay_.Current()))
    names.push_back(recording.Nodes()[member]);
  return names;
}

// Nothing under the same conditions as MarkedClique, so the two agree on whether there is anything
// to mark.
std::optional<std::string> SearchReplayWindow::MarkedCandidate() const {
  if (!isVisible() || replay_.Position() == 0) return std::nullopt;
  const cliques::SearchRecording& recording = replay_.Recording();
  const cliques::SearchStep& step = replay_.Current();
  // Two lookups: step.next is a place among the candidates, and the entry there is a node's index.
  // With candidates 4 and 7 and next 1, the name is that of node 7.
  return recording.Nodes()[recording.Candidates(step)[step.next]];
}

QString SearchReplayWindow::NodeName(std::uint32_t node) const {
  return nodeNames_[node];
}

// Brings all parts of the window to the present position. The handlers that move the replay and
// StartOver end here, so whatever depends on the step belongs in this method.
void SearchReplayWindow::ShowStep() {
  if (replay_.Position() == 0) {
    ShowNoStepYet();
  } else {
    ShowCurrentStep();
  }
  ShowRecorded();
  const bool stepsLeft = !replay_.AtEnd();
  // The play button is among them, so nothing can be started after the last step until the search
  // begins anew.
  for (QPushButton* button : {StepButton, NextCliqueButton, ToEndButton, RunButton})
    button->setEnabled(stepsLeft);
  // Said once the search is over: before, it would tell the student the outcome.
  NoteLabel->setText(stepsLeft ? QString() : largerNote_);
  // Without this the timer would go on ticking after the last step, and the button would still say
  // "Anhalten".
  if (!stepsLeft) Pause();
  ShowMarks();
  // Comes last, when the three texts belong to the new step.
  ResultAnnouncer->SayShown({StepLabel, QuestionLabel, AnswerLabel});
}

// Publishes the step's marks as this window's choice, or withdraws them when there is no
// candidate. Showing and hiding the window call it too, so it must not rely on a step having been
// taken.
void SearchReplayWindow::ShowMarks() {
  const std::optional<std::string> candidate = MarkedCandidate();
  if (!candidate) {
    current_.ClearChoice(this);
    return;
  }
  platform::TextList clique;
  for (const std::string& member : MarkedClique()) clique.Add(member);
  std::vector<graph::MarkedGap> gaps;
  const cliques::SearchStep& step = replay_.Current();
  // Set when the candidate failed because a node is not joined to it; the missing edge between the
  // two is then marked as well.
  if (step.notJoinedTo) {
    gaps.push_back(
        {*candidate, replay_.Recording().Nodes()[*step.notJoinedTo], ReplayGapMarkColour});
  }
  // K must stay the first group: ReductionWindow::Heard reads that one back as an assignment.
  current_.Choose(
      this, {{clique, ReplayCliqueMark}, {platform::TextList{*candidate}, ReplayCandidateMark}},
      std::move(gaps));
}

// Also resets what an earlier run left in the labels and the candidate list, since StartOver leads
// back here.
void SearchReplayWindow::ShowNoStepYet() {
  const std::size_t steps = replay_.StepCount();
  StepLabel->setText(steps == 0 ? QStringLiteral("Kein Schritt: der Graph hat keine Kante.")
                                : QStringLiteral("Noch kein Schritt, %1 stehen an.").arg(steps));
  StartLabel->setText(QStringLiteral("Startknoten:"));
  CliqueLabel->setText(QStringLiteral("Clique K:"));
  CandidatesList->clear();
  QuestionLabel->setText(
      QString::fromStdString(cliques::ExplainStart(replay_.Recording(), platform::ShownName)));
  AnswerLabel->clear();
}

// Needs a position of at least 1. Positions count from 1 and the recording's steps from 0, hence
// the position less 1 in the calls that take an index.
void SearchReplayWindow::ShowCurrentStep() {
  const cliques::SearchRecording& recording = replay_.Recording();
  const cliques::SearchStep& step = replay_.Current();
  StepLabel->setText(
      QStringLiteral("Schritt %1 von %2").arg(replay_.Position()).arg(replay_.StepCount()));
  // Each start node has its round, in the order of Nodes(), so the index serves for both: start 0
  // is round 1.
  StartLabel->setText(QStringLiteral("Startknoten: %1 (Runde %2 von %3)")
                          .arg(NodeName(step.start))
                          .arg(step.start + 1)
                          .arg(recording.Nodes().Count()));
  CliqueLabel->setText(QStringLiteral("Clique K: ") +
                       QString::fromStdString(cliques::CliqueText(recording, recording.Clique(step),
                                                                  platform::ShownName)));

  CandidatesList->clear();
  const auto candidates = recording.Candidates(step);
  for (std::size_t place = 0; place < candidates.size(); ++place) {
    auto* item = new QListWidgetItem(NodeName(candidates[place]), CandidatesList);
    // The look depends on the place among the candidates, not on the node. A candidate still to be
    // tested keeps its plain look and gets only a tip.
    switch (cliques::LookOf(step, place)) {
      case cliques::CandidateLook::Rejected: {
        QFont font = item->font();
        font.setStrikeOut(true);
        item->setFont(font);
        item->setForeground(QColor(128, 128, 128));
        item->setToolTip(QStringLiteral("in diesem Durchlauf abgelehnt"));
        break;
      }
      case cliques::CandidateLook::UnderTest:
        // The colour of CandidateLamp and of the mark on the drawing, so the three can be matched
        // by eye.
        item->setBackground(platform::ToQColor(ReplayCandidateMark.colour));
        item->setToolTip(QStringLiteral("wird geprüft"));
        break;
      case cliques::CandidateLook::ToTest:
        item->setToolTip(QStringLiteral("noch zu prüfen"));
        break;
    }
  }
  // Places in the list equal places among the candidates, so step.next finds the entry under test
  // and keeps it in sight when the list is longer than its box.
  CandidatesList->scrollToItem(CandidatesList->item(static_cast<int>(step.next)));

  const std::vector<std::string> lines =
      cliques::ExplainStep(recording, replay_.Position() - 1, platform::ShownName);
  // The first step of a round has one more line before its question. Of four lines, the upper
  // label then takes the first two and the answer the other two; in other steps the upper label
  // takes just the first.
  const std::size_t question = recording.BeginsRound(replay_.Position() - 1) ? 1 : 0;
  QuestionLabel->setText(Joined(lines, 0, question + 1));
  AnswerLabel->setText(Joined(lines, question + 1, lines.size()));
  // Green if the candidate is joined to all of K, red if it is rejected.
  platform::SetTextColour(AnswerLabel, step.adjacentToAll ? platform::clGreen : platform::clRed);
}

// Adds only what is missing: with 3 entries shown and 5 cliques recorded, it appends numbers 3 and
// 4. This keeps single steps cheap, but relies on StartOver showing the new replay's beginning,
// which empties the list before entries of another recording could mix in.
void SearchReplayWindow::ShowRecorded() {
  const std::size_t recorded = replay_.RecordedSoFar();
  // Within one recording the list only grows or starts again from nothing.
  if (RecordedList->count() > static_cast<int>(recorded)) RecordedList->clear();
  for (std::size_t i = static_cast<std::size_t>(RecordedList->count()); i < recorded; ++i)
    RecordedList->addItem(QString::fromStdString(cliques::CliqueText(
        replay_.Recording(), replay_.Recording().RecordedCliques()[i], platform::ShownName)));
  if (RecordedList->count() > 0) RecordedList->scrollToBottom();
}

// A window already at some step gets its marks back when it is shown again; they depend on
// isVisible().
void SearchReplayWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ShowMarks();
}

// Stops playing first, so that the search does not run on unseen. Once the window no longer counts
// as visible, ShowMarks finds no candidate and takes the marks off the drawing.
void SearchReplayWindow::hideEvent(QHideEvent* event) {
  Pause();
  QWidget::hideEvent(event);
  ShowMarks();
}

}  // namespace klikan
