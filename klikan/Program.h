// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DataFolder.h"
#include "ViewContext.h"
#include "common/QtWindowDialogs.h"
#include "graph/CurrentGraph.h"
#include "graph/GraphStore.h"
#include "platform/Lazy.h"
#include "platform/Random.h"
#include "platform/SaveRecoveryNotice.h"

namespace heuristic {
class TForm6;
}

namespace klikan {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class MenuWindows;

// The analysis program's windows and what they share. The main window comes
// last, so that everything it hands work to exists when it is made; the windows
// it opens are made the first time they are used.
class Program {
 public:
  // Without dialogs the program opens its real dialogs.
  // The program files are read from programFolder; tests point it elsewhere.
  explicit Program(common::WindowDialogs* dialogs = nullptr,
                   std::string programFolder = DataFolder());
  ~Program();

  // Then what saves ended midway left behind is put right and told.
  void ShowMainWindow();
  // What the windows of the context menu are made from.
  ViewContext Context();

  platform::Random Random;

 private:
  // Written only through Current, which announces every change.
  graph::AnalysisStore store_;

 public:
  graph::CurrentGraph Current{store_};
  const graph::AnalysisStore& Store = Current.Store();
  std::unique_ptr<common::QtWindowDialogs> OwnDialogs;
  std::unique_ptr<TForm4> Form4;
  platform::Lazy<TForm2> Form2;
  platform::Lazy<TForm3> Form3;
  platform::Lazy<heuristic::TForm6> Form6;
  std::unique_ptr<TForm1> Form1;
  // Last, so that they go first: they announce their closing to the main window.
  std::unique_ptr<MenuWindows> Windows;
  std::optional<platform::SaveRecoveryNotice> Recovery;

 private:
  common::WindowDialogs* dialogs_ = nullptr;
};

}  // namespace klikan
