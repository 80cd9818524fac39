// SPDX-License-Identifier: MIT
#include "WorksheetWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "WindowRegistry.h"
#include "WorksheetSheet.h"
#include "graph/Generators.h"
#include "platform/Accessible.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"

namespace klikan {

using platform::Place;

namespace {

// Lets a teacher put together a worksheet and save or print it. The controls themselves hold the
// choices: Settings() reads them afresh for the check, for saving and for printing, so no second
// copy can fall behind. Ticking a task box runs ShowProblem, which shows what is wrong and locks
// or frees the two output buttons. The sheet is computed only when one of those buttons is
// clicked.
const WindowRegistration Registration{DescribeWindow<WorksheetWindow>(
    80, QStringLiteral("&Arbeitsblatt …"),
    {{{1920, 1080}, {1223, 300}}, {{1366, 768}, {997, 300}}, {{1024, 768}, {655, 300}}})};

}  // namespace

WorksheetWindow::WorksheetWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(context.dialogs), random_(context.random) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Arbeitsblatt"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 1223, 300, 369, 301);
  // Creates the widgets that the connections below use, so it has to come first.
  CreateControls();
  connect(NewSeedButton, &QPushButton::clicked, this, &WorksheetWindow::NewSeedClick);
  connect(SaveButton, &QPushButton::clicked, this, &WorksheetWindow::SaveClick);
  connect(PrintButton, &QPushButton::clicked, this, &WorksheetWindow::PrintClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  // Connected only after CreateControls has ticked the boxes, so ShowProblem never runs while some
  // entries of TaskBoxes are still unset.
  for (QCheckBox* box : TaskBoxes)
    connect(box, &QCheckBox::toggled, this, [this] { ShowProblem(); });
  platform::CloseOnEscape(this);
  NewSeedClick();
  // The boxes were ticked before they were connected, so no signal has run the check yet; this
  // call sets the label and the buttons for the first time.
  ShowProblem();
}

void WorksheetWindow::CreateControls() {
  Panel = Place(platform::MakePanel(this), 8, 8, 337, 254);
  HeadingLabel = Place(platform::MakeLabel(QStringLiteral("Arbeitsblatt:"), Panel,
                                           {.pixels = 15, .underline = true}),
                       8, 8, 321, 21);
  platform::SetTextColour(HeadingLabel, platform::clRed);
  SeedLabel = Place(platform::MakeLabel(QStringLiteral("Startwert:"), Panel, {.pixels = 11}), 8, 38,
                    70, 17);
  SeedSpin = Place(new QSpinBox(Panel), 80, 34, 90, 23);
  SeedSpin->setRange(0, static_cast<int>(graph::MaxSeed));
  platform::NameAfter(SeedSpin, SeedLabel);
  NewSeedButton =
      Place(new QPushButton(QStringLiteral("&Neuer Startwert"), Panel), 178, 33, 151, 25);
  NodesLabel =
      Place(platform::MakeLabel(QStringLiteral("Knoten:"), Panel, {.pixels = 11}), 8, 66, 70, 17);
  NodesSpin = Place(new QSpinBox(Panel), 80, 62, 90, 23);
  NodesSpin->setRange(lesson::FewestWorksheetNodes, lesson::MostWorksheetNodes);
  NodesSpin->setValue(8);
  platform::NameAfter(NodesSpin, NodesLabel);
  TasksLabel =
      Place(platform::MakeLabel(QStringLiteral("Aufgaben (drei bis fünf):"), Panel, {.pixels = 11}),
            8, 92, 321, 17);
  // Box i stands for the task with the value i, and Settings() relies on the same match. The rows
  // are 19 pixels apart: box 0 starts at 108 and box 4 at 108 + 76 = 184, ending at 203, right
  // above the problem label at 204. A sixth box would run into that label.
  for (int i = 0; i < lesson::WorksheetTaskKinds; ++i) {
    const auto task = static_cast<lesson::WorksheetTask>(i);
    QCheckBox* box =
        Place(new QCheckBox(platform::ToQString(lesson::WorksheetTaskName(task)), Panel), 16,
              108 + 19 * i, 313, 19);
    box->setChecked(true);
    TaskBoxes[static_cast<std::size_t>(i)] = box;
  }
  ProblemLabel = Place(platform::MakeLabel(QString(), Panel, {.pixels = 11}), 8, 204, 321, 17);
  platform::SetTextColour(ProblemLabel, platform::clRed);
  SaveButton =
      Place(new QPushButton(QStringLiteral("Als &PDF speichern …"), Panel), 8, 224, 121, 25);
  PrintButton = Place(new QPushButton(QStringLiteral("&Drucken …"), Panel), 133, 224, 91, 25);
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel), 232,
            224, 97, 25);
  // The five boxes are listed by index, so another kind of task needs its own entry here.
  platform::TabInOrder({SeedSpin, NewSeedButton, NodesSpin, TaskBoxes[0], TaskBoxes[1],
                        TaskBoxes[2], TaskBoxes[3], TaskBoxes[4], SaveButton, PrintButton,
                        CloseButton});
}

// The drawn seed goes only into the spin box. Settings() reads it from there, so a drawn seed and
// a typed one are treated alike.
void WorksheetWindow::NewSeedClick() {
  SeedSpin->setValue(static_cast<int>(random_.Below(graph::MaxSeed + 1)));
}

// The tasks come out in ascending order of their values, whatever order they were ticked in: boxes
// 4, 0 and 2 give tasks 0, 2 and 4. The seed can be cast to unsigned because the range of its spin
// box starts at 0.
lesson::WorksheetSettings WorksheetWindow::Settings() const {
  lesson::WorksheetSettings settings{.seed = static_cast<std::uint32_t>(SeedSpin->value()),
                                     .nodes = NodesSpin->value(),
                                     .tasks = {}};
  for (int i = 0; i < lesson::WorksheetTaskKinds; ++i) {
    if (TaskBoxes[static_cast<std::size_t>(i)]->isChecked()) {
      settings.tasks.push_back(static_cast<lesson::WorksheetTask>(i));
    }
  }
  return settings;
}

void WorksheetWindow::ShowProblem() {
  // An empty result means that a sheet can be made; the label is then cleared and both buttons are
  // enabled.
  const std::optional<std::string> problem = lesson::WorksheetProblem(Settings());
  ProblemLabel->setText(problem ? platform::ToQString(*problem) : QString());
  SaveButton->setEnabled(!problem);
  PrintButton->setEnabled(!problem);
}

void WorksheetWindow::SaveClick() {
  // Checked again because this method is public and can be called without the button that
  // ShowProblem locks.
  if (lesson::WorksheetProblem(Settings())) return;
  std::optional<std::string> name = dialogs_.Execute(SaveDialog);
  if (!name) return;
  // A name typed without the extension gets it here: "blatt" becomes "blatt.pdf".
  if (!common::NameEndsWith(*name, ".pdf")) *name += ".pdf";
  const common::HandoutSheet sheet = WorksheetSheet(lesson::MakeWorksheet(Settings()), Today());
  // The result holds a message only on failure; a successful save says nothing.
  if (const std::optional<std::string> failure = common::SaveHandout(sheet, *name)) {
    dialogs_.Message(*failure, "Cliquen-Problem: Fehler");
  }
}

void WorksheetWindow::PrintClick() {
  if (lesson::WorksheetProblem(Settings())) return;
  common::PrintAsChosen(WorksheetSheet(lesson::MakeWorksheet(Settings()), Today()), dialogs_, this);
}

}  // namespace klikan
