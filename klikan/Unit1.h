// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include <memory>

#include "common/EditTools.h"
#include "graph/CurrentGraph.h"
#include "graph/GraphStore.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"
#include "platform/Lazy.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QFrame;
class QPushButton;

namespace graph {
struct ExampleGraph;
}

namespace heuristic {
class TForm6;
}

namespace platform {
class Lamp;
class Picture;
class PictureBox;
class Progress;
class Random;
class RadioGroup;
class UpDown;
}  // namespace platform

namespace klikan {

class ContextMenu;
class DrawingMarks;
class TForm2;
class TForm3;

// The windows the main window's buttons open, each made when it is first used.
struct CompanionWindows {
  platform::Lazy<TForm2>* help;
  platform::Lazy<TForm3>* version;
  platform::Lazy<::heuristic::TForm6>* heuristic;
};

// The main window of the analysis program, on the program's one current graph;
// every handler that changes the graph, the picture, the list or the choice
// announces it there.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The program files are read from programFolder; tests point it elsewhere.
  TForm1(graph::CurrentGraph& current, platform::Dialogs& dialogs, platform::Random& random,
         platform::Progress& progress, const CompanionWindows& windows,
         std::string programFolder = platform::ProgramFolder(), QWidget* parent = nullptr);
  ~TForm1() override;

  void FormCreate();
  void RadioGroup1Click();
  void BitBtn8Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn10Click();
  void BitBtn6Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void BitBtn9Click();
  void UpDown1Click();
  void BitBtn7Click();
  void Button1Click();
  void BitBtn11Click();
  void Button2Click();
  void UpDown4Click();
  void UpDown2Click();
  void UpDown3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  // Typed characters are swallowed so that typing neither edits nor searches.
  bool ListBox1KeyPress(QKeyEvent* event);
  // Beyond the given window: the entry chosen is marked on the drawing.
  void ListBox1Choose();

  graph::AnalysisStore& Store;

  QFrame* Panel1;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn8;
  QPushButton* BitBtn3;

  platform::RadioGroup* RadioGroup1;
  QLabel* StaticText3;
  platform::PictureBox* Image1;
  QGroupBox* GroupBox7;
  QPushButton* BitBtn4;
  QPushButton* BitBtn5;
  QPushButton* BitBtn10;

  QLabel* Label2;
  QLineEdit* Edit6;
  platform::UpDown* UpDown4;
  QPushButton* Button1;
  QPushButton* BitBtn11;
  QPushButton* Button2;
  QLabel* Label1;
  QLineEdit* Edit4;
  platform::UpDown* UpDown2;
  QLabel* Label3;
  QLineEdit* Edit5;
  platform::UpDown* UpDown3;

  QLabel* StaticText4;
  QListWidget* ListBox1;
  QGroupBox* GroupBox5;
  QPushButton* BitBtn6;
  QGroupBox* GroupBox3;
  QPushButton* BitBtn9;

  QLabel* StaticText5;
  QLabel* StaticText12;
  QLabel* StaticText6;
  QLineEdit* Edit1;
  platform::UpDown* UpDown1;
  QPushButton* BitBtn7;
  QGroupBox* GroupBox6;
  QLabel* StaticText11;
  QLineEdit* Edit2;
  QLabel* StaticText10;
  QLineEdit* Edit3;

  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QGroupBox* GroupBox4;
  platform::Lamp* Shape1;
  platform::Lamp* Shape2;
  platform::Lamp* Shape3;
  QLabel* StaticText7;
  QLabel* StaticText8;
  QLabel* StaticText9;

  // Beyond the given window: the menu of the drawing and the list.
  ContextMenu* ContextMenu1;

  platform::FileDialog OpenPictureDialog1{platform::FileDialog::Kind::Open, "OpenPictureDialog1",
                                          "*bmp", ""};
  platform::FileDialog OpenDialog1{platform::FileDialog::Kind::Open, "OpenDialog1",
                                   "Knoten/ Kante: Text-Datei *.txt|*.txt", ""};
  platform::FileDialog SavePictureDialog1{platform::FileDialog::Kind::Save, "SavePictureDialog1",
                                          "*bmp", ""};
  platform::FileDialog SaveDialog1{platform::FileDialog::Kind::Save, "SaveDialog1",
                                   "Text-Datei *.txt|*txt", ""};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // Empties the graph and the cliques found, as the graph selection and Reset do.
  void ClearGraph();
  // Everything that only the build mode shows.
  std::vector<QWidget*> BuildControls() const;
  void ConnectHandlers();
  void CreateMarksAndMenu();
  // What the current graph says changed, as far as the found list's choice goes.
  void Heard(graph::Changes what);
  // The picture shown from now on and where it draws its nodes; the caller announces it.
  void ShowPicture(platform::Picture picture, graph::KnownDrawing drawing);
  void LoadProgramIcon();
  // The example's picture file into Image1, or the fallback when it cannot be read;
  // then its names and edge texts.
  void LoadExampleGraph(const graph::ExampleGraph& example, platform::Picture (*fallback)());
  void ReportUnreadableProgramFile(const std::string& name, const std::string& reason);
  std::string ProgramFile(const std::string& name) const;

  graph::CurrentGraph& current_;
  platform::Dialogs& dialogs_;
  platform::Random& random_;
  platform::Progress& progress_;
  const CompanionWindows windows_;
  std::string programFolder_;
  common::EditTools editTools_;
  std::unique_ptr<DrawingMarks> marks_;
  // Set while the list's choice is dropped because another view chose.
  bool droppingListChoice_ = false;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
