// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include <memory>

#include "common/BuildHistory.h"
#include "common/EditTools.h"
#include "common/HandoutEntries.h"
#include "common/WindowDialogs.h"
#include "graph/CurrentGraph.h"
#include "graph/GraphStore.h"
#include "platform/FileIo.h"
#include "platform/Lazy.h"

class QAction;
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

namespace common {
class BuildMenu;
}

namespace heuristic {
class TForm6;
}

namespace platform {
class Announcer;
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
  // Every change of the graph goes through current, which announces it.
  TForm1(graph::CurrentGraph& current, common::WindowDialogs& dialogs, platform::Random& random,
         platform::Progress& progress, const CompanionWindows& windows,
         std::string programFolder = platform::ProgramFolder(), QWidget* parent = nullptr);
  ~TForm1() override;

  // At creation: seeds the generator, reads the icon, builds the grid, loads example graph 1.
  void FormCreate();
  // "Graphen-Auswahl": loads the chosen example graph, or opens the build mode.
  void RadioGroup1Click();
  // "Reset": no graph, no picture, no list, every display as at first.
  void BitBtn8Click();
  // "Hilfe": shows the help window.
  void BitBtn1Click();
  // "Version": shows the version window.
  void BitBtn2Click();
  // "Heuristik": shows the heuristic window with no chart.
  void BitBtn10Click();
  // "Berechnen!": the greedy clique search, its records into the list.
  void BitBtn6Click();
  // "Redundanz vermeiden": removes repeated cliques from the list.
  void Button3Click();
  // "Aufsteigend": sorts the list by clique size, smallest first.
  void Button4Click();
  // "Absteigend": sorts the list by clique size, largest first.
  void Button5Click();
  // "Speichern": saves the list as a text file.
  void BitBtn9Click();
  // The k spinner: shows the new k.
  void UpDown1Click();
  // "Beantworten!": is there a listed clique of at least k nodes, and the largest size.
  void BitBtn7Click();
  // "Knoten": places the next node on the chosen grid position.
  void Button1Click();
  // "DelPos": erases the numbers of the positions left free.
  void BitBtn11Click();
  // "Kante": joins the nodes chosen as v1 and v2.
  void Button2Click();
  // The position spinner: shows the position, with "!" when it is taken.
  void UpDown4Click();
  // The v1 spinner: shows the first end of the next edge.
  void UpDown2Click();
  // The v2 spinner: shows the second end of the next edge.
  void UpDown3Click();
  // "Import": reads a picture, a node file and an edge file.
  void BitBtn4Click();
  // "Export": writes the picture, the node file and the edge file.
  void BitBtn5Click();
  // Typed characters are swallowed so that typing neither edits nor searches.
  bool ListBox1KeyPress(QKeyEvent* event);
  // Beyond the given window: the entry chosen is marked on the drawing.
  void ListBox1Choose();
  // Beyond the given window: another window's graph, built anew in "Graph
  // erstellen" by the edit steps, as a generator builds its graph.
  void BuildInBuildMode(const graph::EditSteps& steps);
  // The drawing's "Graph erzeugen" for another window: the build mode is
  // chosen once the parameters are, where the graph is not one built by hand.
  void GenerateInBuildMode(graph::GeneratorKind kind, QWidget* parent);

  // Read only: the graph changes through the current graph.
  const graph::AnalysisStore& Store;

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
  // What a screen reader says when "Berechnen!" or "Beantworten!" is done.
  platform::Announcer* Announcer1;
  // Its entries for the drawing, after those of the windows it opens: the
  // picture as shown for the handout, and in the build mode undo, removing and
  // the generators.
  void OfferDrawingEntries();
  QAction* SavePicture = nullptr;
  QAction* PrintPicture = nullptr;
  common::BuildMenu* BuildMenu1 = nullptr;
  // "Bild speichern …" and "Drucken …": the drawing as shown, with what it shows and its marks.
  common::HandoutEntries* Handout1 = nullptr;
  common::HandoutCaption DrawingCaption() const;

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
  void NameControls();
  // Column by column, as the window reads; "Hilfe" keeps the focus the window opens with.
  void OrderTabs();
  // Empties the graph and the cliques found, as the graph selection and Reset do.
  static void ClearGraph(graph::AnalysisStore& store);
  // The graph selection's handler on the store it changes.
  void ShowChosenGraph(graph::AnalysisStore& store);
  // A list button's operation on the cliques found, shown and announced.
  void ChangeList(void (*operation)(graph::FoundCliqueList& cliques));
  // Everything that only the build mode shows.
  std::vector<QWidget*> BuildControls() const;
  void ConnectHandlers();
  void CreateMarksAndMenu();
  // What the current graph says changed, as far as the found list's choice goes.
  void Heard(graph::Changes what);
  // The build mode's history making the graph and its picture anew, announced as it is made.
  void BuildAnew(const common::BuildHistory::StoreChange& change);
  // The picture shown from now on and where it draws its nodes; the caller announces it.
  void ShowPicture(platform::Picture picture, graph::KnownDrawing drawing,
                   const graph::GridPlaces& recognised = graph::NoGridPlaces());
  void LoadProgramIcon();
  // The example's picture file into Image1, or the fallback when it cannot be read;
  // then its names and edge texts.
  void LoadExampleGraph(graph::AnalysisStore& store, const graph::ExampleGraph& example,
                        platform::Picture (*fallback)());
  void ReportUnreadableProgramFile(const std::string& name, const std::string& reason);
  std::string ProgramFile(const std::string& name) const;

  graph::CurrentGraph& current_;
  common::WindowDialogs& dialogs_;
  platform::Random& random_;
  platform::Progress& progress_;
  const CompanionWindows windows_;
  // What a saved picture calls the graph imported last, until another is chosen or built.
  QString importedName_;
  std::string programFolder_;
  common::EditTools editTools_;
  std::unique_ptr<DrawingMarks> marks_;
  std::unique_ptr<common::BuildHistory> history_;
  // Set while the list's choice is dropped because another view chose.
  bool droppingListChoice_ = false;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
