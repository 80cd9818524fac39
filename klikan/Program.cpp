// SPDX-License-Identifier: MIT
#include "Program.h"

#include <QApplication>

#include "ContextMenu.h"
#include "MenuWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "heuristic/Unit6.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

namespace klikan {

namespace {

// Only the main window keeps the program running.
template <class Window>
std::unique_ptr<Window> Secondary(std::unique_ptr<Window> window) {
  window->setAttribute(Qt::WA_QuitOnClose, false);
  return window;
}

}  // namespace

// The function for Form6 runs only when that window is first used, so it may rely on Form4 and
// dialogs_, which the body sets later.
Program::Program(common::WindowDialogs* dialogs, std::string programFolder)
    : Form2([] { return Secondary(std::make_unique<TForm2>()); }),
      Form3([] { return Secondary(std::make_unique<TForm3>()); }),
      Form6([this] {
        return Secondary(std::make_unique<heuristic::TForm6>(Current, *Form4, Random, *dialogs_));
      }) {
  // Only the name: a display name would be appended to every other window's caption.
  QApplication::setApplicationName(QStringLiteral("Cliquen-Problem"));
  if (dialogs == nullptr) {
    OwnDialogs = std::make_unique<common::QtWindowDialogs>(nullptr);
    dialogs = OwnDialogs.get();
  }
  dialogs_ = dialogs;
  // Made before Form1, which takes a reference to it.
  Form4 = Secondary(std::make_unique<TForm4>());
  Form1 =
      std::make_unique<TForm1>(Current, *dialogs, Random, *Form4,
                               CompanionWindows{&Form2, &Form3, &Form6}, std::move(programFolder));
  // The program's own dialogs had to exist before the main window, so they start without an owner
  // and get it here.
  if (OwnDialogs) OwnDialogs->SetOwner(Form1.get());
  // Context dereferences Form1, so it can be called only from here on.
  Windows = std::make_unique<MenuWindows>(Context());
  Windows->OfferIn(*Form1->ContextMenu1);
  Form1->OfferDrawingEntries();
}

// Defined here, where the window classes held by unique_ptr are complete types.
Program::~Program() = default;

ViewContext Program::Context() {
  const auto build = [this](const graph::EditSteps& steps) { Form1->BuildInBuildMode(steps); };
  const auto generate = [this](graph::GeneratorKind kind, QWidget* parent) {
    Form1->GenerateInBuildMode(kind, parent);
  };
  const auto chooseGraph = [this](int item) {
    // Choosing the item already selected runs the click handler directly, so the graph is set up
    // again without relying on a change of index.
    if (Form1->RadioGroup1->ItemIndex() == item) {
      Form1->RadioGroup1Click();
    } else {
      Form1->RadioGroup1->SetItemIndex(item);
    }
  };
  const auto chooseK = [this](int k) {
    Form1->UpDown1->SetPosition(k);
    Form1->UpDown1Click();
  };
  // The functions look up Form1 and Windows when called, not now; the constructor calls this while
  // Windows is still empty. They hold this, so the program must outlive every copy of the context.
  return {Current,
          *Form1->Image1,
          *dialogs_,
          Random,
          *Form4,
          build,
          generate,
          chooseGraph,
          chooseK,
          [this] { Form1->BitBtn6Click(); },
          [this] { Form1->BitBtn7Click(); },
          [this](std::type_index kind) { return Windows->Open(kind); },
          [this] { return Form1->DrawingCaption(); }};
}

void Program::ShowMainWindow() {
  Form1->show();
  Recovery.emplace(*dialogs_);
}

}  // namespace klikan
