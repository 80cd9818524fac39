// SPDX-License-Identifier: MIT
#include "Program.h"

#include <QApplication>

#include "ExactSolutionWindow.h"
#include "SearchReplayWindow.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "heuristic/Unit6.h"

namespace klikan {

Program::Program(platform::Dialogs* dialogs, std::string programFolder) {
  // Only the name: a display name would be appended to every other window's caption.
  QApplication::setApplicationName(QStringLiteral("Cliquen-Problem"));
  if (dialogs == nullptr) {
    OwnDialogs = std::make_unique<platform::QtDialogs>(nullptr);
    dialogs = OwnDialogs.get();
  }
  Form2 = std::make_unique<TForm2>();
  Form3 = std::make_unique<TForm3>();
  Form4 = std::make_unique<TForm4>();
  Form6 = std::make_unique<heuristic::TForm6>(Store, *Form4, Random, *dialogs);
  Exact = std::make_unique<ExactSolutionWindow>(Store);
  SearchReplay = std::make_unique<SearchReplayWindow>(Store);
  Form1 = std::make_unique<TForm1>(
      Store, *dialogs, Random, *Form4,
      CompanionWindows{Form2.get(), Form3.get(), Form6.get(), Exact.get(), SearchReplay.get()},
      std::move(programFolder));
  if (OwnDialogs) OwnDialogs->SetOwner(Form1.get());
  // Only the main window keeps the program running.
  for (QWidget* secondary : std::initializer_list<QWidget*>{
           Form2.get(), Form3.get(), Form4.get(), Form6.get(), Exact.get(), SearchReplay.get()}) {
    secondary->setAttribute(Qt::WA_QuitOnClose, false);
  }
}

Program::~Program() = default;

void Program::ShowMainWindow() {
  Form1->show();
}

}  // namespace klikan
