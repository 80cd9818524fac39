// SPDX-License-Identifier: MIT
#include "LessonWindow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <typeindex>

#include "CliqueCheckWindow.h"
#include "ExactReplayWindow.h"
#include "ExactSolutionWindow.h"
#include "ReductionWindow.h"
#include "SearchReplayWindow.h"
#include "WindowRegistry.h"
#include "WorkGrowthWindow.h"
#include "cliques/ExactCliques.h"
#include "graph/CurrentGraph.h"
#include "lesson/AnswerCheck.h"
#include "lesson/DecidingStep.h"
#include "lesson/GreedyTrap.h"
#include "lesson/WindowGuide.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/TextCodec.h"
#include "platform/WindowFront.h"

namespace klikan {

using platform::Place;

namespace {

// The lesson is where a class begins, so it opens by a key as well: Ctrl+L.
WindowDescriptor LessonDescriptor() {
  WindowDescriptor descriptor = DescribeWindow<LessonWindow>(
      70, QStringLiteral("&Lehrpfad …"),
      {{{1920, 1080}, {0, 0}}, {{1366, 768}, {0, 0}}, {{1024, 768}, {0, 0}}});
  descriptor.shortcut = QKeySequence(Qt::CTRL | Qt::Key_L);
  return descriptor;
}

// Built during static initialisation, before any window exists. The menu code goes by
// RegisteredWindows, so it never has to name this class.
const WindowRegistration Registration{LessonDescriptor()};

QString Text(const std::string& text) {
  return platform::ToQString(text);
}

// The index counts from 0 and is not checked; callers keep it below Stations().size().
const lesson::Station& StationAt(std::size_t station) {
  return lesson::Stations()[station];
}

// Maps the lesson's own window names to the window classes by which openWindow finds them. There
// is no default label, so a compiler can warn of an enumerator left out. WorkGrowth leaves the
// switch for the last return, which gives the function a value on every path; an enumerator added
// without a case would end up there too.
std::type_index KindOf(lesson::LessonWindow window) {
  switch (window) {
    case lesson::LessonWindow::ExactSolution:
      return typeid(ExactSolutionWindow);
    case lesson::LessonWindow::SearchReplay:
      return typeid(SearchReplayWindow);
    case lesson::LessonWindow::ExactReplay:
      return typeid(ExactReplayWindow);
    case lesson::LessonWindow::CliqueCheck:
      return typeid(CliqueCheckWindow);
    case lesson::LessonWindow::Reduction:
      return typeid(ReductionWindow);
    case lesson::LessonWindow::WorkGrowth:
      break;
  }
  return typeid(WorkGrowthWindow);
}

// Stations are numbered from 1 for the reader: index 0 reads as "Station 1: …".
QString StationName(std::size_t station) {
  return QStringLiteral("Station %1: %2").arg(station + 1).arg(Text(StationAt(station).title));
}

}  // namespace

// progress_ gets one entry per station before anything reads it. ShowStation comes last because it
// fills the controls that CreateControls makes.
LessonWindow::LessonWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), progress_(lesson::Stations().size()) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Lehrpfad"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 0, 0, 1000, 262);
  CreateControls();
  ConnectHandlers();
  platform::CloseOnEscape(this);
  ShowStation(0);
}

// Creates the controls once for all stations, without any station's text; ShowStation fills them
// in and picks which answer controls are seen. Coordinates are relative to Panel, except for Panel
// itself.
void LessonWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 968, 207);
  for (std::size_t i = 0; i < lesson::Stations().size(); ++i) {
    // Buttons sit 30 pixels apart from x = 8. The eighth (i = 7) runs from 218 to 244, just short
    // of the title at 256; a ninth would end at 274 and cover the title's start.
    auto* button = Place(new QPushButton(QString::number(i + 1), Panel),
                         8 + 30 * static_cast<int>(i), 6, 26, 23);
    button->setCheckable(true);
    StationButtons.push_back(button);
  }
  TitleLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 15, .underline = true}), 256,
                     6, 704, 23);
  platform::SetTextColour(TitleLabel, platform::clRed);
  TextArea = Place(new QScrollArea(Panel), 8, 34, 560, 138);
  platform::GiveRole(TextArea, QAccessible::Pane);
  TextArea->setAccessibleName(QStringLiteral("Text der Station"));
  TextArea->setFrameShape(QFrame::NoFrame);
  TextArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The inner widget follows the width of the view, so the label wraps to it and long texts scroll
  // only vertically.
  TextArea->setWidgetResizable(true);
  // Made without a parent, because setWidget below hands it to the scroll area, which then owns
  // it.
  auto* text = new QWidget;
  auto* lines = new QVBoxLayout(text);
  lines->setContentsMargins(0, 0, 0, 0);
  TextLabel = platform::MakeLabel(QString(), text, {.pixels = 12});
  TextLabel->setWordWrap(true);
  TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lines->addWidget(TextLabel);
  // Takes up the spare height, so that a short text stays at the top.
  lines->addStretch();
  TextArea->setWidget(text);
  TaskLabel =
      Place(platform::MakeLabel(QString(), Panel, {.pixels = 12, .bold = true}), 576, 34, 384, 34);
  TaskLabel->setWordWrap(true);
  AnswerLabel = Place(platform::MakeLabel(QStringLiteral("Antwort:"), Panel, {.pixels = 11}), 576,
                      74, 60, 17);
  AnswerEdit = Place(new QLineEdit(Panel), 640, 70, 200, 23);
  platform::NameAfter(AnswerEdit, AnswerLabel);
  TakeButton =
      Place(new QPushButton(QStringLiteral("Markierte &übernehmen"), Panel), 846, 70, 114, 23);
  // The yes and no buttons share the row of the answer field and overlap it. That works only
  // because ShowStation shows one set and hides the other.
  YesButton = Place(new QPushButton(QStringLiteral("&Ja"), Panel), 640, 70, 60, 23);
  NoButton = Place(new QPushButton(QStringLiteral("&Nein"), Panel), 706, 70, 60, 23);
  CheckButton = Place(new QPushButton(QStringLiteral("&Prüfen"), Panel), 576, 98, 80, 23);
  VerdictLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 12}), 576, 126, 384, 46);
  VerdictLabel->setWordWrap(true);
  VerdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetUpButton =
      Place(new QPushButton(QStringLiteral("Station &einrichten"), Panel), 8, 178, 130, 23);
  BackButton = Place(new QPushButton(QStringLiteral("&Zurück"), Panel), 146, 178, 80, 23);
  NextButton = Place(new QPushButton(QStringLiteral("&Weiter"), Panel), 232, 178, 80, 23);
  ProgressLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 11}), 320, 181, 240, 17);
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel), 863,
            177, 97, 25);
  Announcer = new platform::Announcer(this);
  std::vector<QWidget*> order(StationButtons.begin(), StationButtons.end());
  // The texts take the focus too, so that a screen reader reads them on the way.
  TextArea->setFocusPolicy(Qt::NoFocus);
  for (QLabel* label : {TextLabel, TaskLabel}) {
    // The order of these two calls matters: with TextSelectableByKeyboard, QLabel sets its focus
    // policy to ClickFocus by itself, and the Tab key would then pass the label by unless
    // StrongFocus is set afterwards.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
  }
  for (QWidget* control : {static_cast<QWidget*>(TextLabel), static_cast<QWidget*>(TaskLabel),
                           static_cast<QWidget*>(AnswerEdit), static_cast<QWidget*>(TakeButton),
                           static_cast<QWidget*>(YesButton), static_cast<QWidget*>(NoButton),
                           static_cast<QWidget*>(CheckButton), static_cast<QWidget*>(SetUpButton),
                           static_cast<QWidget*>(BackButton), static_cast<QWidget*>(NextButton),
                           static_cast<QWidget*>(CloseButton)}) {
    order.push_back(control);
  }
  // Links each control to the one before it, starting with the station buttons. Qt skips hidden
  // controls when tabbing, so this one order serves yes/no questions and typed answers alike.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Each connection names this window as its context, so none outlives it. Yes and No pass their
// word straight to Check, while the button and the Return key go through CheckClick, which reads
// the field.
void LessonWindow::ConnectHandlers() {
  for (std::size_t i = 0; i < StationButtons.size(); ++i) {
    connect(StationButtons[i], &QPushButton::clicked, this, [this, i] { ShowStation(i); });
  }
  connect(BackButton, &QPushButton::clicked, this, &LessonWindow::BackClick);
  connect(NextButton, &QPushButton::clicked, this, &LessonWindow::NextClick);
  connect(SetUpButton, &QPushButton::clicked, this, &LessonWindow::SetUpClick);
  connect(CheckButton, &QPushButton::clicked, this, &LessonWindow::CheckClick);
  connect(AnswerEdit, &QLineEdit::returnPressed, this, &LessonWindow::CheckClick);
  connect(TakeButton, &QPushButton::clicked, this, &LessonWindow::TakeClick);
  connect(YesButton, &QPushButton::clicked, this, [this] { Check(QStringLiteral("Ja")); });
  connect(NoButton, &QPushButton::clicked, this, [this] { Check(QStringLiteral("Nein")); });
  // textEdited reports only what the user types, not setText. ShowStation can therefore fill the
  // field without writing back, but TakeClick has to store its answer itself.
  connect(AnswerEdit, &QLineEdit::textEdited, this,
          [this](const QString& answer) { progress_[station_].answer = answer; });
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// Switches the whole window to one station, which must be a valid index. station_ is set first,
// because StationText and ShowProgress read it rather than a parameter. The deciding sentence
// belongs to the set-up of the station being left, so it is dropped before the text is put
// together.
void LessonWindow::ShowStation(std::size_t station) {
  station_ = station;
  decidingSentence_.clear();
  const lesson::Station& shown = StationAt(station);
  TitleLabel->setText(QStringLiteral("Station %1 von %2: %3")
                          .arg(station + 1)
                          .arg(lesson::Stations().size())
                          .arg(Text(shown.title)));
  TextLabel->setText(StationText());
  TaskLabel->setText(Text(shown.task.question));
  // The kind of answer decides the controls: yes/no questions get two buttons, the others the
  // field with its check button, and only questions for nodes offer to take the marked ones.
  const lesson::AnswerKind kind = lesson::AnswerKindOf(shown.task.kind);
  const bool yesNo = kind == lesson::AnswerKind::YesNo;
  AnswerEdit->setVisible(!yesNo);
  CheckButton->setVisible(!yesNo);
  TakeButton->setVisible(kind == lesson::AnswerKind::Nodes);
  YesButton->setVisible(yesNo);
  NoButton->setVisible(yesNo);
  // Brings back what was typed and judged here earlier; both are empty for a station not yet
  // answered.
  AnswerEdit->setText(progress_[station].answer);
  VerdictLabel->setText(progress_[station].verdict);
  Announcer->Say(TitleLabel->text() + QStringLiteral(". ") + TaskLabel->text());
  BackButton->setEnabled(station > 0);
  NextButton->setEnabled(station + 1 < lesson::Stations().size());
  ShowProgress();
}

// Puts the text together afresh from station_ and decidingSentence_, so it has to be called again
// when either changes. The last station lists the guide to all windows in WindowGuide, the others
// only the windows their set-up opens.
QString LessonWindow::StationText() const {
  const lesson::Station& shown = StationAt(station_);
  QString text = Text(shown.text);
  if (!decidingSentence_.isEmpty()) text += QStringLiteral("\n\n") + decidingSentence_;
  const bool last = station_ + 1 == lesson::Stations().size();
  text += QStringLiteral("\n\n") +
          (last ? Text(lesson::HowToOpen) : QStringLiteral("„Station einrichten“ öffnet dazu:"));
  const auto guideLine = [](const lesson::GuideLine& guide) {
    return QStringLiteral("\n• %1 %2").arg(Text(guide.caption), Text(guide.line));
  };
  if (last) {
    for (const lesson::GuideLine& guide : lesson::WindowGuide()) text += guideLine(guide);
  } else {
    for (const lesson::LessonWindow window : shown.setUp.windows) {
      text += guideLine(lesson::GuideOf(window));
    }
  }
  return text;
}

// Recounts the solved stations from progress_ each time instead of keeping a counter that could
// drift from it.
void LessonWindow::ShowProgress() {
  std::size_t solved = 0;
  for (std::size_t i = 0; i < StationButtons.size(); ++i) {
    QPushButton* button = StationButtons[i];
    // A click toggles a checkable button by itself, so clicking the current station would release
    // it. Setting the state of every button here leaves exactly the current one pressed.
    button->setChecked(i == station_);
    button->setText(QString::number(i + 1) +
                    (progress_[i].solved ? QStringLiteral("✓") : QString()));
    // The button shows only a number and a tick, so the title and the solved state are spelled out
    // for screen readers.
    button->setAccessibleName(StationName(i) +
                              (progress_[i].solved ? QStringLiteral(", gelöst") : QString()));
    if (progress_[i].solved) ++solved;
  }
  ProgressLabel->setText(
      QStringLiteral("Gelöst: %1 von %2").arg(solved).arg(lesson::Stations().size()));
}

void LessonWindow::BackClick() {
  // station_ is unsigned, so subtracting from 0 would wrap to a huge index. The test also covers
  // direct calls, which the disabled button does not stop.
  if (station_ > 0) ShowStation(station_ - 1);
}

void LessonWindow::NextClick() {
  if (station_ + 1 < lesson::Stations().size()) ShowStation(station_ + 1);
}

// Graph and k are chosen before the search or the exact answer is started, and the windows come
// last, since OpenWindows works on the graph then current.
void LessonWindow::SetUpClick() {
  const lesson::SetUp& setUp = StationAt(station_).setUp;
  SetUpGraph(setUp);
  context_.chooseK(setUp.k);
  if (setUp.search) context_.calculate();
  if (setUp.answer) context_.answer();
  OpenWindows(setUp);
  // OpenWindows may have found a deciding sentence, which shows only once the text is put together
  // again.
  TextLabel->setText(StationText());
  // The lesson stays where the student reads on.
  platform::ShowInFront(this);
}

void LessonWindow::SetUpGraph(const lesson::SetUp& setUp) {
  switch (setUp.graph) {
    case lesson::LessonGraph::Example1:
      // Items count from 0, so the first example is item 0.
      context_.chooseGraph(0);
      break;
    case lesson::LessonGraph::Example2:
      context_.chooseGraph(1);
      break;
    case lesson::LessonGraph::Trap:
      context_.buildInBuildMode(lesson::GreedyTrapSteps());
      break;
    case lesson::LessonGraph::Formula:
      // The reduction window builds the formula's graph itself.
      break;
  }
}

void LessonWindow::OpenWindows(const lesson::SetUp& setUp) {
  for (const lesson::LessonWindow kind : setUp.windows) {
    // Null when no window of that kind is registered. qobject_cast passes null on, so both
    // branches below are then skipped.
    QWidget* window = context_.openWindow(KindOf(kind));
    if (auto* reduction = qobject_cast<ReductionWindow*>(window)) {
      // The formula goes in before the build is started, just as a user would type it and then
      // press the button.
      reduction->FormulaEdit->setText(Text(lesson::StationFormula));
      reduction->BuildButtonClick();
    }
    auto* replay = qobject_cast<SearchReplayWindow*>(window);
    if (replay == nullptr || !setUp.toDecidingStep) continue;
    // Lists the cliques of the current graph exactly, to have one to hold the recorded search
    // against. Only the first in the list is compared; without any there is no Members(0) to ask
    // for.
    const cliques::MaximalCliqueList exact(context_.current.ExactGraph());
    if (exact.Count() == 0) continue;
    const std::optional<lesson::DecidingStep> deciding =
        lesson::FindDecidingStep(replay->Replay().Recording(), exact.Members(0));
    if (!deciding) continue;
    // Steps through the window's own handler until the deciding step has been carried out. With
    // the step at 4 and the replay at position 0, clicks that advance by one run five times and
    // stop at position 5. AtEnd ends the loop if the recording is over sooner, and a replay
    // already further on is not moved.
    while (replay->Replay().Position() <= deciding->step && !replay->Replay().AtEnd()) {
      replay->StepClick();
    }
    decidingSentence_ = QStringLiteral("Der entscheidende Schritt: ") + Text(deciding->sentence);
  }
}

void LessonWindow::CheckClick() {
  Check(AnswerEdit->text());
}

// Judges the answer on the graph as it is now, not as the set-up left it, so the same answer can
// get another verdict after the graph is changed.
void LessonWindow::Check(const QString& answer) {
  const lesson::Verdict verdict =
      lesson::CheckAnswer(StationAt(station_).task, context_.current.Store(),
                          context_.current.ExactGraph(), platform::FromQString(answer));
  Progress& progress = progress_[station_];
  // For a yes/no question the field is hidden and an empty answer is kept, so that "Ja" or "Nein"
  // never turns up in the field.
  progress.answer = AnswerEdit->isVisible() ? answer : QString();
  progress.verdict = Text(verdict.message);
  // Solved is only ever set: a wrong answer later replaces the verdict but leaves the tick.
  if (verdict.right) progress.solved = true;
  VerdictLabel->setText(progress.verdict);
  Announcer->Say(progress.verdict);
  platform::SetTextColour(VerdictLabel, verdict.right ? platform::clGreen : platform::clRed);
  ShowProgress();
}

// Takes the first marked group only and joins its names with spaces: A, C and D become "A C D".
// With nothing marked the field is emptied.
void LessonWindow::TakeClick() {
  const graph::Choice& chosen = context_.current.Chosen();
  QStringList names;
  if (!chosen.groups.empty()) {
    for (const std::string& name : chosen.groups.front().members) names << Text(name);
  }
  AnswerEdit->setText(names.join(u' '));
  progress_[station_].answer = AnswerEdit->text();
}

}  // namespace klikan
