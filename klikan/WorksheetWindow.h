// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

#include "ViewContext.h"
#include "common/Handout.h"
#include "common/WindowDialogs.h"
#include "lesson/Worksheet.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace klikan {

// A worksheet to hand out: a random graph of a seed the sheet shows, the tasks
// the teacher chooses, and a page of solutions the program computes. The same
// seed gives the same sheet; the program's graph is left as it is.
class WorksheetWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WorksheetWindow(const ViewContext& context, QWidget* parent = nullptr);

  // A seed drawn from the program's generator.
  void NewSeedClick();
  void SaveClick();
  void PrintClick();

  // The sheet the controls describe now.
  lesson::WorksheetSettings Settings() const;

  QFrame* Panel;
  QLabel* HeadingLabel;
  QLabel* SeedLabel;
  QSpinBox* SeedSpin;
  QPushButton* NewSeedButton;
  QLabel* NodesLabel;
  QSpinBox* NodesSpin;
  QLabel* TasksLabel;
  std::array<QCheckBox*, lesson::WorksheetTaskKinds> TaskBoxes;
  // Why no sheet can be made, while that is so.
  QLabel* ProblemLabel;
  QPushButton* SaveButton;
  QPushButton* PrintButton;
  QPushButton* CloseButton;
  platform::FileDialog SaveDialog{platform::FileDialog::Kind::Save, "WorksheetDialog",
                                  "PDF-Datei *.pdf|*.pdf", ""};
  // The day a sheet names.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };
  // Where "Drucken …" gets its printer; tests answer in the dialog's place.

 private:
  void CreateControls();
  void ShowProblem();

  common::WindowDialogs& dialogs_;
  platform::Random& random_;
};

}  // namespace klikan
