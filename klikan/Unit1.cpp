// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ContextMenu.h"
#include "DrawingMarks.h"
#include "MarkColours.h"
#include "MarksLegend.h"
#include "Unit2.h"
#include "Unit3.h"
#include "cliques/CliqueDecision.h"
#include "cliques/CliqueList.h"
#include "cliques/CliqueSearch.h"
#include "common/BuildMenu.h"
#include "common/GraphCaption.h"
#include "common/ProgramIcons.h"
#include "graph/Drawing.h"
#include "graph/ExampleGraphs.h"
#include "graph/ExamplePictures.h"
#include "graph/GraphFiles.h"
#include "graph/Grid.h"
#include "graph/NodeLayout.h"
#include "graph/RecognisedNodes.h"
#include "heuristic/Unit6.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/AppIcon.h"
#include "platform/BitBtn.h"
#include "platform/FileIo.h"
#include "platform/GroupBox.h"
#include "platform/Labels.h"
#include "platform/Lamp.h"
#include "platform/Layout.h"
#include "platform/ListBoxLines.h"
#include "platform/NavyList.h"
#include "platform/PictureBox.h"
#include "platform/Progress.h"
#include "platform/RadioGroup.h"
#include "platform/Random.h"
#include "platform/SaveReasons.h"
#include "platform/TextCodec.h"
#include "platform/TypedCharacter.h"
#include "platform/UpDown.h"
#include "platform/WindowFront.h"

namespace klikan {

using platform::CourierNew;
using platform::Glyph;
using platform::MakeBitBtn;
using platform::MakeDisplay;
using platform::MakeLabel;
using platform::NameAfter;
using platform::Place;

namespace {

// Turns a lamp's colour into the words a screen reader gets, so that its state does not rest on
// colour alone. Exactly clGreen reads as "an", and every other colour as "aus": with lamp
// "Aufsteigend", clGreen gives "Aufsteigend: an" and clRed "Aufsteigend: aus". The name is
// captured by value because the callers pass temporaries that are gone before the function is
// used.
std::function<QString(platform::Colour)> OnOrOff(const QString& lamp) {
  return [lamp](platform::Colour colour) {
    return lamp + (colour == platform::clGreen ? QStringLiteral(": an") : QStringLiteral(": aus"));
  };
}

}  // namespace

// The order of the calls below matters. CreateControls comes first, because naming, tab order,
// editTools_ and the connections all use the control pointers it sets. CreateMarksAndMenu
// subscribes to current_ before FormCreate loads the first graph, so Heard is already in place for
// that change. BuildMenu1 is not made here but in OfferDrawingEntries.
TForm1::TForm1(graph::CurrentGraph& current, common::WindowDialogs& dialogs,
               platform::Random& random, platform::Progress& progress,
               const CompanionWindows& windows, std::string programFolder, QWidget* parent)
    : QWidget(parent),
      Store(current.Store()),
      current_(current),
      dialogs_(dialogs),
      random_(random),
      progress_(progress),
      windows_(windows),
      programFolder_(std::move(programFolder)) {
  setWindowTitle(QStringLiteral("Cliquen-Problem"));
  // The window's own icon; icon.ico is the application's, read at creation.
  setWindowIcon(common::KlikanWindowIcon());
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, -5, 262, 1220, 679);
  CreateControls();
  Announcer1 = new platform::Announcer(this);
  NameControls();
  OrderTabs();
  // The window opens on its first control, the graph chosen.
  RadioGroup1->Item(0)->setFocus();
  // The shared editing functions such as AddNode, AddEdge and ShowPosition work on the controls
  // named here. It has to be filled before CreateMarksAndMenu, which hands it to the build
  // history, and before a click can reach a handler that passes it on.
  editTools_ = {.positionSelector = UpDown4,
                .positionDisplay = Edit6,
                .eraseButton = BitBtn11,
                .firstEndSelector = UpDown2,
                .firstEndDisplay = Edit4,
                .secondEndSelector = UpDown3,
                .secondEndDisplay = Edit5,
                .edgeButton = Button2};
  // Connected after CreateControls has selected the first example, so that selection does not run
  // RadioGroup1Click; FormCreate loads the example instead, once the grid exists.
  ConnectHandlers();
  CreateMarksAndMenu();
  FormCreate();
}

TForm1::~TForm1() = default;

// Needs Image1, ListBox1 and a filled editTools_. OfferDrawingEntries later builds on two things
// made here, the context menu and the history.
void TForm1::CreateMarksAndMenu() {
  marks_ = std::make_unique<DrawingMarks>(current_, *Image1);
  subscription_ = current_.Subscribe([this](graph::Changes what) { Heard(what); });
  ContextMenu1 = new ContextMenu(*this, {Image1, ListBox1});
  // When the history has to rebuild the graph, it hands the store change to BuildAnew, which runs
  // it through current_ so that the change is announced. The editing buttons go the other way:
  // they call Follow, edit, then Record the result.
  history_ = std::make_unique<common::BuildHistory>(
      editTools_, Store,
      [this](const common::BuildHistory::StoreChange& change) { BuildAnew(change); }, *Image1,
      true);
}

// Has to run after construction and before anything that uses BuildMenu1 or Handout1. Heard copes
// with a null BuildMenu1, but GenerateInBuildMode and the build mode's caption use the pointer
// directly.
void TForm1::OfferDrawingEntries() {
  QMenu& menu = ContextMenu1->Menu();
  menu.addSeparator();
  Handout1 = new common::HandoutEntries(
      *this, dialogs_,
      [this] {
        return common::HandoutSheet{Image1->ShownImage(), {}};
      },
      [this] { return DrawingCaption(); });
  // Kept as members so that the handler of Opening below can switch both entries on and off.
  SavePicture = Handout1->Save;
  PrintPicture = Handout1->Print;
  Handout1->AddTo(menu);
  menu.addSeparator();
  BuildMenu1 = new common::BuildMenu(*this, *history_, Store, random_, dialogs_);
  // Item 2 of RadioGroup1 is the build mode. The index is read each time the function is called,
  // so the answer follows the selection.
  BuildMenu1->Offered = [this] { return RadioGroup1->ItemIndex() == 2; };
  BuildMenu1->Tools = &editTools_;
  BuildMenu1->AddTo(menu);
  BuildMenu1->PrepareAt(std::nullopt);
  // The entries are brought up to date on each opening instead of whenever something changes.
  // After BitBtn8Click has removed the picture, for example, saving and printing are disabled the
  // next time the menu opens.
  connect(ContextMenu1, &ContextMenu::Opening, this,
          [this](QWidget* control, std::optional<QPoint> place) {
            const bool picture = Image1->HasPicture();
            SavePicture->setEnabled(picture);
            PrintPicture->setEnabled(picture);
            // A place counts only on the drawing. When the menu opens over ListBox1, its
            // coordinates belong to the list and would point at an unrelated spot of the grid, so
            // none is passed.
            BuildMenu1->PrepareAt(control == Image1 ? place : std::nullopt);
          });
}

// The imported name is tested first because an import leaves RadioGroup1 on the build item, and
// the graph would otherwise be captioned as a built one. In build mode a generated graph goes by
// the name BuildMenu1 has for it. Examples count from 1, so index 0 gives "Beispiel-Graph (1)".
common::HandoutCaption TForm1::DrawingCaption() const {
  QString name;
  if (!importedName_.isEmpty()) {
    name = importedName_;
  } else if (RadioGroup1->ItemIndex() == 2) {
    name = BuildMenu1->Generated().value_or(QStringLiteral("Selbst gebauter Graph"));
  } else {
    name = QStringLiteral("Beispiel-Graph (%1)").arg(RadioGroup1->ItemIndex() + 1);
  }
  return {common::GraphCaption(name, Store), MarksLegend(current_.Chosen())};
}

// Runs a change that comes from the build history and then decides whether the result still fits
// the grid drawing. The imported name is dropped first, since the graph now comes from building.
// An empty NodeList passes the check and counts as a build mode drawing.
void TForm1::BuildAnew(const common::BuildHistory::StoreChange& change) {
  importedName_.clear();
  current_.Change(
      graph::Change::Graph | graph::Change::Picture, [this, &change](graph::AnalysisStore& store) {
        change(store);
        // The marks find a node by its grid position only while every node has one.
        bool everyNodePlaced = true;
        for (std::size_t i = 0; i < store.NodeList.Count(); ++i) {
          const std::string& name = store.NodeList[i];
          const int number = graph::TextToInt(name);
          // The range is tested before NodePosition is indexed; the short-circuit keeps a negative
          // or too large number from being used as an index. Comparing the text again rejects
          // names that are not the plain form of their number: "07" can never equal
          // std::to_string(7), which is "7". One failing node makes the whole drawing count as
          // None.
          everyNodePlaced = everyNodePlaced && number >= 0 && number < graph::PositionCount &&
                            std::to_string(number) == name &&
                            store.NodePosition[static_cast<std::size_t>(number)] >= 0;
        }
        current_.SetDrawing(everyNodePlaced ? graph::KnownDrawing::BuildMode
                                            : graph::KnownDrawing::None);
      });
}

// Passes graph changes to the build menu and gives up the list's selection once another owner has
// made the current choice. When the owner is ListBox1 itself the row stays, which also lets
// BitBtn7Click mark its evidence without moving the selection.
void TForm1::Heard(graph::Changes what) {
  // The menu comes with the program's other entries, after the first announcements.
  if (what.Has(graph::Change::Graph) && BuildMenu1 != nullptr) BuildMenu1->GraphChanged();
  if (!what.Has(graph::Change::Choice) || current_.Chosen().owner == ListBox1) return;
  // setCurrentRow emits currentRowChanged before it returns, which runs ListBox1Choose. Without
  // the flag that would call ClearChoice in the middle of the announcement that another owner has
  // chosen.
  droppingListChoice_ = true;
  ListBox1->setCurrentRow(-1);
  droppingListChoice_ = false;
}

// Marks the members of the selected clique on the drawing. Row n of the list box is entry n of
// CliqueList, because ShowLines refills the box from that list. BitBtn7Click also calls this
// directly to bring back the marks of the selected row.
void TForm1::ListBox1Choose() {
  if (droppingListChoice_) return;
  const int row = ListBox1->currentRow();
  // Row -1 means that nothing is selected. The upper bound matters because the store can be
  // emptied before the list box, as in ShowChosenGraph, where a selected row 3 would then meet a
  // CliqueList of length 0.
  if (row < 0 || static_cast<std::size_t>(row) >= Store.CliqueList.Count()) {
    current_.ClearChoice(ListBox1);
    return;
  }
  current_.Choose(
      ListBox1,
      {{cliques::FoundCliqueMembers(Store.CliqueList, static_cast<std::size_t>(row)), FoundMark}});
}

// The kind of drawing and the picture belong together, since the marks rely on the kind to find
// the nodes; a new picture should therefore come in through here. The recognised places matter for
// imported pictures, and the other callers leave them at their default.
void TForm1::ShowPicture(platform::Picture picture, graph::KnownDrawing drawing,
                         const graph::GridPlaces& recognised) {
  current_.SetDrawing(drawing, recognised);
  Image1->SetPicture(std::move(picture));
}

// Each position is relative to the control's parent, so moving a group box moves what is in it.
// Image1 at 8, 184 lies in GroupBox1 at 8, 48 and Panel1 at 8, 8, which puts it at 24, 240 in the
// window. Parents must be created before their children.
void TForm1::CreateControls() {
  Panel1 = Place(platform::MakePanel(this), 8, 8, 1185, 625);
  // Qt passes a parent's font on to children that set none of their own, so this is the default
  // for the controls in the panel.
  Panel1->setFont(CourierNew({.pixels = 11}));

  StaticText1 =
      Place(MakeLabel(QStringLiteral("Berechnung maximaler Cliquen in ungerichteten Graphen"),
                      Panel1, {.pixels = 19, .bold = true, .underline = true}),
            328, 16, 587, 26);
  platform::SetTextColour(StaticText1, platform::clGreen);
  StaticText2 =
      Place(MakeLabel(QStringLiteral("Lehrprogramm zum Cliquen-Problem"), Panel1, {.pixels = 11}),
            944, 600, 228, 18);
  GroupBox1 = Place(new platform::GroupBox(QStringLiteral("Graphen"), Panel1), 8, 48, 569, 529);
  GroupBox2 =
      Place(new platform::GroupBox(QStringLiteral("Algorithmus"), Panel1), 584, 48, 585, 529);
  BitBtn1 = Place(MakeBitBtn(Glyph::Help, QStringLiteral("&Hilfe"), Panel1), 584, 592, 75, 25);
  BitBtn2 = Place(MakeBitBtn(Glyph::Help, QStringLiteral("Version"), Panel1), 664, 592, 81, 25);
  BitBtn8 = Place(MakeBitBtn(Glyph::Retry, QStringLiteral("Reset"), Panel1), 752, 592, 75, 25);
  BitBtn3 = Place(MakeBitBtn(Glyph::Close, QStringLiteral("S&chließen"), Panel1), 832, 592, 97, 25);

  RadioGroup1 = Place(new platform::RadioGroup(QStringLiteral("Graphen-Auswahl"),
                                               {QStringLiteral("Beispiel-Graph (1): 9 Knoten"),
                                                QStringLiteral("Beispiel-Graph (2): 5 Knoten"),
                                                QStringLiteral("Graph erstellen: max. 15 Knoten")},
                                               GroupBox1),
                      8, 24, 257, 113);
  StaticText3 = Place(MakeLabel(QStringLiteral("Darstellung des Graphen:"), GroupBox1,
                                {.pixels = 15, .underline = true}),
                      8, 152, 220, 21);
  platform::SetTextColour(StaticText3, platform::clRed);
  Image1 = Place(new platform::PictureBox(GroupBox1), 8, 184, 550, 300);
  GroupBox7 = Place(new platform::GroupBox(QStringLiteral("Graphen-Werkzeuge"), GroupBox1), 280, 16,
                    281, 121);
  BitBtn4 = Place(MakeBitBtn(Glyph::Retry, QStringLiteral("Import"), GroupBox1), 8, 496, 97, 25);
  BitBtn5 = Place(MakeBitBtn(Glyph::Retry, QStringLiteral("Export"), GroupBox1), 120, 496, 97, 25);
  BitBtn10 =
      Place(MakeBitBtn(Glyph::Ignore, QStringLiteral("Heuristik"), GroupBox1), 232, 496, 97, 25);

  Label2 = Place(MakeLabel(QStringLiteral("Position:"), GroupBox7, {.pixels = 19}), 8, 28, 99, 21);
  Edit6 = Place(MakeDisplay(QStringLiteral("0"), GroupBox7, {.pixels = 15}), 112, 24, 33, 25);
  // Positions run from 0 to 14, which makes the 15 nodes that the build item of RadioGroup1
  // promises. UpDown2 and UpDown3 have the same range because an edge end is one of these
  // positions.
  UpDown4 = Place(new platform::UpDown(0, 14, 0, GroupBox7), 152, 24, 17, 25);
  Button1 = Place(new QPushButton(QStringLiteral("Knoten"), GroupBox7), 176, 24, 97, 25);
  BitBtn11 = Place(new QPushButton(QStringLiteral("DelPos"), GroupBox7), 8, 56, 97, 25);
  Button2 = Place(new QPushButton(QStringLiteral("Kante"), GroupBox7), 144, 56, 97, 25);
  Label1 = Place(MakeLabel(QStringLiteral("v1="), GroupBox7, {.pixels = 19}), 8, 92, 33, 21);
  Edit4 = Place(MakeDisplay(QStringLiteral("0"), GroupBox7, {.pixels = 15}), 48, 88, 33, 25);
  UpDown2 = Place(new platform::UpDown(0, 14, 0, GroupBox7), 80, 88, 17, 25);
  Label3 = Place(MakeLabel(QStringLiteral("v2="), GroupBox7, {.pixels = 19}), 120, 92, 33, 21);
  Edit5 = Place(MakeDisplay(QStringLiteral("0"), GroupBox7, {.pixels = 15}), 160, 88, 33, 25);
  UpDown3 = Place(new platform::UpDown(0, 14, 0, GroupBox7), 192, 88, 17, 25);
  // The window starts on an example, where nothing can be built. Hiding GroupBox7 alone would not
  // do, as the import and export buttons sit beside it in GroupBox1.
  for (QWidget* control : BuildControls()) control->hide();

  StaticText4 = Place(
      MakeLabel(QStringLiteral("Gefundene Cliquen:"), GroupBox2, {.pixels = 15, .underline = true}),
      8, 24, 166, 21);
  platform::SetTextColour(StaticText4, platform::clRed);
  ListBox1 = Place(new QListWidget(GroupBox2), 8, 48, 201, 441);
  ListBox1->setFont(CourierNew({.pixels = 16}));
  ListBox1->setUniformItemSizes(true);
  platform::MakeNavyList(ListBox1, 18);
  GroupBox5 = Place(new platform::GroupBox(QStringLiteral("Cliquen-Problem"), GroupBox2), 216, 16,
                    361, 289);
  BitBtn6 =
      Place(MakeBitBtn(Glyph::Ok, QStringLiteral("Berechnen!"), GroupBox2), 216, 320, 361, 33);
  BitBtn6->setFont(CourierNew({.pixels = 15, .bold = true}));
  platform::SetTextColour(BitBtn6, platform::clRed);
  GroupBox3 = Place(new platform::GroupBox(QStringLiteral("Sortierparameter"), GroupBox2), 216, 376,
                    361, 137);
  BitBtn9 =
      Place(MakeBitBtn(Glyph::Retry, QStringLiteral("Speichern"), GroupBox2), 64, 496, 97, 25);

  StaticText5 = Place(MakeLabel(QStringLiteral("Cliquen-Problem:"), GroupBox5,
                                {.pixels = 19, .bold = true, .underline = true}),
                      8, 24, 180, 26);
  platform::SetTextColour(StaticText5, platform::clRed);
  StaticText12 =
      Place(MakeLabel(QStringLiteral("Mindestgröße einer Clique:"), GroupBox5, {.pixels = 15}), 8,
            56, 238, 21);
  StaticText6 = Place(MakeLabel(QStringLiteral("k="), GroupBox5, {.pixels = 24, .bold = true}), 8,
                      96, 32, 31);
  Edit1 = Place(MakeDisplay(QStringLiteral("1"), GroupBox5, {.pixels = 24}), 48, 88, 41, 35);
  // k runs from 1 to 15, as a clique in a graph of at most 15 nodes cannot be larger than that.
  UpDown1 = Place(new platform::UpDown(1, 15, 1, GroupBox5), 96, 88, 25, 33);
  BitBtn7 =
      Place(MakeBitBtn(Glyph::Ok, QStringLiteral("Beantworten!"), GroupBox5), 32, 136, 305, 33);
  BitBtn7->setFont(CourierNew({.pixels = 15, .bold = true}));
  platform::SetTextColour(BitBtn7, platform::clRed);
  // The answer is worked out from the list of found cliques, so the button stays disabled until
  // BitBtn6Click has run a search. The three sorting buttons below wait for the same reason.
  BitBtn7->setEnabled(false);
  GroupBox6 = Place(new platform::GroupBox(QStringLiteral("Ausgabe"), GroupBox5), 8, 176, 345, 105);

  StaticText11 =
      Place(MakeLabel(QStringLiteral("Existenz:"), GroupBox6, {.pixels = 16}), 8, 32, 96, 20);
  Edit2 = Place(MakeDisplay(QString(), GroupBox6, {.pixels = 16}), 104, 24, 65, 26);
  StaticText10 = Place(MakeLabel(QStringLiteral("Maximale Clique:"), GroupBox6, {.pixels = 16}), 8,
                       72, 168, 20);
  Edit3 = Place(MakeDisplay(QString(), GroupBox6, {.pixels = 16}), 176, 64, 65, 26);

  Button3 =
      Place(new QPushButton(QStringLiteral("Redundanz vermeiden"), GroupBox3), 8, 24, 137, 25);
  Button4 = Place(new QPushButton(QStringLiteral("Aufsteigend"), GroupBox3), 8, 56, 137, 25);
  Button5 = Place(new QPushButton(QStringLiteral("Absteigend"), GroupBox3), 8, 88, 137, 25);
  for (QPushButton* button : {Button3, Button4, Button5}) button->setEnabled(false);
  GroupBox4 =
      Place(new platform::GroupBox(QStringLiteral("Verwendung"), GroupBox3), 152, 16, 201, 105);
  Shape1 = Place(new platform::Lamp(platform::clRed, GroupBox4), 8, 24, 17, 17);
  Shape2 = Place(new platform::Lamp(platform::clRed, GroupBox4), 8, 48, 17, 17);
  Shape3 = Place(new platform::Lamp(platform::clRed, GroupBox4), 8, 72, 17, 17);
  StaticText7 =
      Place(new QLabel(QStringLiteral("Redundanzvermeidung "), GroupBox4), 32, 24, 160, 17);
  StaticText8 = Place(new QLabel(QStringLiteral("Aufsteigend"), GroupBox4), 32, 48, 160, 17);
  StaticText9 = Place(new QLabel(QStringLiteral("Absteigend"), GroupBox4), 32, 72, 160, 17);

  // Nothing is connected yet, so this sets the selection without loading a graph.
  RadioGroup1->SetItemIndex(0);
}

// Gives names to controls that show none of their own. A display takes the text of the label
// beside it, the arrows say which value they change, and the lamps say their state in words
// through OnOrOff.
void TForm1::NameControls() {
  Image1->setAccessibleName(QStringLiteral("Darstellung des Graphen"));
  // Reached with Tab, so that a screen reader reads the graph out.
  Image1->setFocusPolicy(Qt::TabFocus);
  NameAfter(Edit6, Label2);
  UpDown4->NameArrows(QStringLiteral("Position"));
  NameAfter(Edit4, Label1);
  UpDown2->NameArrows(QStringLiteral("v1"));
  NameAfter(Edit5, Label3);
  UpDown3->NameArrows(QStringLiteral("v2"));
  NameAfter(ListBox1, StaticText4);
  NameAfter(Edit1, StaticText6);
  UpDown1->NameArrows(QStringLiteral("k"));
  NameAfter(Edit2, StaticText11);
  NameAfter(Edit3, StaticText10);
  Shape1->NameStates(OnOrOff(QStringLiteral("Redundanzvermeidung")));
  Shape2->NameStates(OnOrOff(QStringLiteral("Aufsteigend")));
  Shape3->NameStates(OnOrOff(QStringLiteral("Absteigend")));
}

// As the window reads: the graph on the left, the algorithm on the right from
// top to bottom, then the buttons along the bottom edge.
void TForm1::OrderTabs() {
  // Qt passes over hidden and disabled controls when Tab is pressed, so the building tools can
  // stay in the list while an example is shown. A new control that takes the focus has to be added
  // here at its place.
  platform::TabInOrder({RadioGroup1->Item(0),
                        RadioGroup1->Item(1),
                        RadioGroup1->Item(2),
                        UpDown4,
                        Button1,
                        BitBtn11,
                        UpDown2,
                        UpDown3,
                        Button2,
                        Image1,
                        BitBtn4,
                        BitBtn5,
                        BitBtn10,
                        ListBox1,
                        UpDown1,
                        BitBtn7,
                        BitBtn6,
                        Button3,
                        Button4,
                        Button5,
                        BitBtn9,
                        BitBtn1,
                        BitBtn2,
                        BitBtn8,
                        BitBtn3});
}

// To be called once: Qt would connect each pair again on a second call, and every click would then
// run its handler twice.
void TForm1::ConnectHandlers() {
  connect(RadioGroup1, &platform::RadioGroup::Click, this, &TForm1::RadioGroup1Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(BitBtn10, &QPushButton::clicked, this, &TForm1::BitBtn10Click);
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
  connect(UpDown1, &platform::UpDown::Click, this, &TForm1::UpDown1Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TForm1::BitBtn11Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(UpDown4, &platform::UpDown::Click, this, &TForm1::UpDown4Click);
  connect(UpDown2, &platform::UpDown::Click, this, &TForm1::UpDown2Click);
  connect(UpDown3, &platform::UpDown::Click, this, &TForm1::UpDown3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
  // This signal also comes when code changes the row, not just on a click or key, which is why
  // ListBox1Choose has to look at droppingListChoice_.
  connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm1::ListBox1Choose);
  ListBox1->installEventFilter(this);
}

// Sees the keys of ListBox1 before the list does. Returning true ends the event there, and
// returning false lets the list handle it as usual.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    return ListBox1KeyPress(static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

// The controls that are visible in build mode only. ShowChosenGraph shows or hides them and
// BitBtn8Click hides them, so a new building tool has to be listed here as well. BitBtn10 is left
// out because it stays visible for the examples too.
std::vector<QWidget*> TForm1::BuildControls() const {
  return {GroupBox7, Button1, Button2, BitBtn4, BitBtn5, BitBtn11, Label1, Label2,
          Label3,    Edit4,   Edit5,   Edit6,   UpDown2, UpDown3,  UpDown4};
}

std::string TForm1::ProgramFile(const std::string& name) const {
  return (std::filesystem::path(programFolder_) / name).string();
}

void TForm1::ReportUnreadableProgramFile(const std::string& name, const std::string& reason) {
  dialogs_.Message("Die Programmdatei \"" + name + "\" konnte nicht gelesen werden:\n" +
                       ProgramFile(name) + "\n" + reason,
                   "Cliquen-Problem: Fehler");
}

// An icon that cannot be read is reported and the program goes on without it.
void TForm1::LoadProgramIcon() {
  std::string reason;
  if (!platform::LoadApplicationIcon(ProgramFile("icon.ico"), &reason)) {
    ReportUnreadableProgramFile("icon.ico", reason);
  }
}

// Adds the example to what the store holds, so the caller has to start from an empty graph, as
// ShowChosenGraph does with ClearGraph, and refresh the counts afterwards. An unreadable picture
// file does not stop the example: fallback supplies a picture, the user is told why, and nodes and
// edges are added all the same.
void TForm1::LoadExampleGraph(graph::AnalysisStore& store, const graph::ExampleGraph& example,
                              platform::Picture (*fallback)()) {
  std::string reason;
  std::optional<platform::Picture> picture =
      platform::Picture::LoadFromFile(ProgramFile(example.pictureFile), &reason);
  const graph::KnownDrawing drawing = graph::ExampleDrawing(example, picture.has_value());
  ShowPicture(picture ? std::move(*picture) : fallback(), drawing);
  // Moving the picture out leaves the optional itself engaged, so this still tells whether the
  // file was read. The message comes after the fallback has been put in place.
  if (!picture) ReportUnreadableProgramFile(example.pictureFile, reason);
  graph::AppendExampleGraph(store, example);
}

// Empties the graph and its found cliques together, because the cliques name nodes that are gone.
// The grid and its occupancy are left alone; the build mode resets the occupancy itself.
void TForm1::ClearGraph(graph::AnalysisStore& store) {
  store.NodeList.Clear();
  store.EdgeList.Clear();
  store.CliqueList.Clear();
  store.NodeCount = 0;
  store.EdgeCount = 0;
}

// Builds the grid and frees its positions before the first example goes in, and refreshes the
// counts last, when the nodes and edges are there. The example's number in RadioGroup1 was already
// set by CreateControls.
void TForm1::FormCreate() {
  const graph::CurrentGraph::Batch batch(current_);
  random_.SeedFromClock();
  LoadProgramIcon();
  current_.Change(graph::Change::Graph | graph::Change::Picture,
                  [this](graph::AnalysisStore& store) {
                    graph::BuildGrid(store);
                    graph::ResetOccupancy(store);
                    LoadExampleGraph(store, graph::ExampleGraph1(), graph::BuiltInPicture);
                    store.RefreshCounts();
                  });
}

// The list of found cliques is announced too, since it is emptied along with the old graph. The
// imported name goes first, so that a caption asked for during the announcement already follows
// the selection.
void TForm1::RadioGroup1Click() {
  importedName_.clear();
  current_.Change(graph::Change::Graph | graph::Change::Picture | graph::Change::FoundList,
                  [this](graph::AnalysisStore& store) { ShowChosenGraph(store); });
}

// Runs inside the change that RadioGroup1Click makes. Old cliques and their lamps are cleared for
// every item; then the build item gets an empty grid, while the examples get their graph and lose
// the building tools.
void TForm1::ShowChosenGraph(graph::AnalysisStore& store) {
  ClearGraph(store);
  ListBox1->clear();
  for (platform::Lamp* lamp : {Shape1, Shape2, Shape3}) lamp->SetBrushColour(platform::clRed);
  const int item = RadioGroup1->ItemIndex();
  if (item == 2) {
    for (QWidget* control : BuildControls()) control->show();
    BitBtn11->setEnabled(true);
    // With no nodes there is nothing to join, so the edge button and both selectors for its ends
    // start disabled.
    Button2->setEnabled(false);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
    graph::ResetOccupancy(store);
    UpDown4->SetPosition(0);
    Edit6->setText(QStringLiteral("0"));
    ShowPicture(graph::BlankSurface(true), graph::KnownDrawing::BuildMode);
    // The canvas paints on the picture Image1 holds, so the labels can be drawn only after
    // ShowPicture has put the blank surface there.
    platform::Canvas canvas = Image1->DrawOnPicture();
    graph::DrawPositionLabels(store, canvas);
    return;
  }
  if (item == 0) {
    LoadExampleGraph(store, graph::ExampleGraph1(), graph::BuiltInPicture);
  } else {
    // The lambda captures nothing and so converts to the plain function pointer that
    // LoadExampleGraph takes. Its picture has the size of the drawing surface but shows no graph.
    LoadExampleGraph(store, graph::ExampleGraph2(),
                     [] { return platform::Picture(graph::SurfaceWidth, graph::SurfaceHeight); });
  }
  for (QWidget* control : BuildControls()) control->hide();
  store.RefreshCounts();
}

// Puts the controls back first and empties the store last, in one change that covers the graph,
// the picture and the found cliques.
void TForm1::BitBtn8Click() {
  const graph::CurrentGraph::Batch batch(current_);
  RadioGroup1->SetItemIndex(-1);
  current_.SetDrawing(graph::KnownDrawing::None);
  Image1->RemovePicture();
  ListBox1->clear();
  for (QPushButton* button : {Button3, Button4, Button5}) button->setEnabled(false);
  // Edit1 and UpDown1 are separate controls, and BitBtn7Click reads k from the text of Edit1. Both
  // have to be set, or the display and the arrows would disagree. The same goes for the edge ends
  // below.
  Edit1->setText(QStringLiteral("1"));
  UpDown1->SetPosition(1);
  for (platform::Lamp* lamp : {Shape1, Shape2, Shape3}) lamp->SetBrushColour(platform::clRed);
  Edit2->clear();
  Edit3->clear();
  BitBtn7->setEnabled(false);
  for (QWidget* control : BuildControls()) control->hide();
  Edit4->setText(QStringLiteral("0"));
  Edit5->setText(QStringLiteral("0"));
  UpDown2->SetPosition(0);
  UpDown3->SetPosition(0);
  current_.Change(graph::Change::Graph | graph::Change::Picture | graph::Change::FoundList,
                  ClearGraph);
}

// Runs the search and fills the list box from its result within one change. The lamps go back to
// red because the new list has been neither sorted nor freed of repeated cliques.
void TForm1::BitBtn6Click() {
  const graph::CurrentGraph::Batch batch(current_);
  ListBox1->clear();
  for (QPushButton* button : {BitBtn7, Button3, Button4, Button5}) button->setEnabled(true);
  for (platform::Lamp* lamp : {Shape1, Shape2, Shape3}) lamp->SetBrushColour(platform::clRed);
  current_.Change([this](graph::AnalysisStore& store) {
    // Counted before the search so that a shorter node list can be noticed afterwards. With 9
    // nodes, one of them without edges, 8 remain, and Graph is announced besides FoundList and
    // Search. If all nodes stay, the graph is not reported as changed.
    const std::size_t nodes = store.NodeList.Count();
    cliques::RunCliqueSearch(store, progress_);
    platform::ShowLines(*ListBox1, store.CliqueList);
    // The search leaves out the nodes without edges.
    graph::Changes what = graph::Change::FoundList | graph::Change::Search;
    if (store.NodeList.Count() != nodes) what |= graph::Change::Graph;
    return what;
  });
  const int found = ListBox1->count();
  Announcer1->Say(found == 0   ? QStringLiteral("Keine Clique gefunden.")
                  : found == 1 ? QStringLiteral("1 Clique gefunden.")
                               : QStringLiteral("%1 Cliquen gefunden.").arg(found));
}

// The window is looked up at the click and not at construction, so it need not exist when this
// window is built, but it must by the time the button is used.
void TForm1::BitBtn1Click() {
  platform::ShowInFront(windows_.help->get());
}

void TForm1::BitBtn2Click() {
  platform::ShowInFront(windows_.version->get());
}

void TForm1::BitBtn10Click() {
  heuristic::TForm6& form = **windows_.heuristic;
  platform::ShowInFront(&form);
  form.Image1->RemovePicture();
}

// Shape1 stays green when the list is sorted afterwards, since sorting brings no repeated clique
// back. A new search, a reset or another choice of graph turns it red.
void TForm1::Button3Click() {
  const graph::CurrentGraph::Batch batch(current_);
  Shape1->SetBrushColour(platform::clGreen);
  ChangeList([](graph::FoundCliqueList& cliques) { cliques::RemoveRepeatedCliques(cliques); });
}

// Ascending and descending exclude each other, so one lamp goes on as the other goes off.
// Button5Click does the reverse, and neither touches Shape1.
void TForm1::Button4Click() {
  const graph::CurrentGraph::Batch batch(current_);
  Shape2->SetBrushColour(platform::clGreen);
  Shape3->SetBrushColour(platform::clRed);
  ChangeList([](graph::FoundCliqueList& cliques) {
    cliques::SortCliquesByLength(cliques, cliques::SortDirection::Ascending);
  });
}

void TForm1::Button5Click() {
  const graph::CurrentGraph::Batch batch(current_);
  Shape2->SetBrushColour(platform::clRed);
  Shape3->SetBrushColour(platform::clGreen);
  ChangeList([](graph::FoundCliqueList& cliques) {
    cliques::SortCliquesByLength(cliques, cliques::SortDirection::Descending);
  });
}

// Changes CliqueList and refills the list box in the same step. ListBox1Choose takes a row number
// as an index into CliqueList, so a box left in the old order would mark the wrong clique. The
// operation is a plain function pointer, which is why the lambdas passed in capture nothing.
void TForm1::ChangeList(void (*operation)(graph::FoundCliqueList& cliques)) {
  current_.Change(graph::Change::FoundList, [this, operation](graph::AnalysisStore& store) {
    operation(store.CliqueList);
    platform::ShowLines(*ListBox1, store.CliqueList);
  });
}

void TForm1::BitBtn9Click() {
  // A cancelled dialog gives no value, and then nothing is written.
  const std::optional<std::string> chosen = dialogs_.Execute(SaveDialog1);
  if (!chosen) return;
  // The list box shows CliqueList line for line; its own bytes are saved.
  const std::string path = *chosen + ".txt";
  std::string error;
  if (!Store.CliqueList.SaveToFile(path, &error)) {
    dialogs_.Message(platform::SaveFailedMessage(path, error), "Cliquen-Problem: Fehler");
  }
}

// True for a key that types a character, which eventFilter then keeps from the list, so that Qt's
// search by typing does not move the selection. Arrows and other keys that type nothing still
// reach it.
bool TForm1::ListBox1KeyPress(QKeyEvent* event) {
  return platform::TypesCharacter(*event);
}

void TForm1::UpDown1Click() {
  Edit1->setText(QString::number(UpDown1->Position()));
}

// Answers from the cliques already found, without searching the graph again. If the largest one
// listed has 4 nodes and k is 3, Edit3 shows 4 and Edit2 "Ja"; with k = 5 it is "Nein" and the
// maximum stays 4. The announcement reads both displays, so it has to follow them.
void TForm1::BitBtn7Click() {
  const graph::CurrentGraph::Batch batch(current_);
  const int k = Edit1->text().toInt();
  const cliques::CliqueAnswer answer = cliques::DecideClique(Store.CliqueList, k, progress_);
  Edit3->setText(QString::number(answer.maximum));
  Edit2->setText(answer.exists ? QStringLiteral("Ja") : QStringLiteral("Nein"));
  Announcer1->Say(
      QStringLiteral("Existenz: %1, maximale Clique %2").arg(Edit2->text(), Edit3->text()));
  // The evidence for "Ja", the first clique listed that is large enough, is
  // marked on the drawing; the list's selection and scroll stay as they were.
  const std::optional<std::size_t> evidence = cliques::FirstOfAtLeast(Store.CliqueList, k);
  if (evidence) {
    // ListBox1 is given as the owner so that Heard leaves the selected row alone, even when the
    // marked clique is a different one.
    current_.Choose(ListBox1, {{cliques::CliqueMembers(Store.CliqueList[*evidence]), FoundMark}});
  } else {
    // With no clique large enough, marks left by an earlier "Ja" would mislead. This puts the
    // marks of the selected row back, or clears them if no row is selected.
    ListBox1Choose();
  }
  current_.Answered(k);
}

// Follow comes before the edit and Record takes what the edit returns, so the history stays in
// step with the store. Whether a node was really added is read from the count: from 4 to 5 the
// graph and the picture are announced, while at 4 still nothing is, and the marks are shown again
// directly.
void TForm1::Button1Click() {
  current_.Change([this](graph::AnalysisStore& store) -> graph::Changes {
    const std::size_t nodes = store.NodeList.Count();
    history_->Follow();
    history_->Record(common::AddNode(editTools_, store, *Image1, dialogs_));
    if (store.NodeList.Count() != nodes) return graph::Change::Graph | graph::Change::Picture;
    marks_->Show();
    return {};
  });
}

// Announced as a change of the picture alone, so Heard does not report a new graph to the build
// menu.
void TForm1::BitBtn11Click() {
  current_.Change(graph::Change::Picture, [this](graph::AnalysisStore& store) {
    history_->Follow();
    history_->Record(common::DeleteFreePositions(editTools_, store, *Image1));
  });
}

// Works as Button1Click does, but goes by the number of edges. If that is unchanged, no change is
// announced and the marks are shown directly.
void TForm1::Button2Click() {
  current_.Change([this](graph::AnalysisStore& store) -> graph::Changes {
    const std::size_t edges = store.EdgeList.Count();
    history_->Follow();
    history_->Record(common::AddEdge(editTools_, store, *Image1, dialogs_));
    if (store.EdgeList.Count() != edges) return graph::Change::Graph | graph::Change::Picture;
    marks_->Show();
    return {};
  });
}

// Plays the steps on an empty grid. Both branches end in RadioGroup1Click, the first by calling it
// and the second through the changed selection, so the old graph is gone before Build starts.
void TForm1::BuildInBuildMode(const graph::EditSteps& steps) {
  const graph::CurrentGraph::Batch batch(current_);
  // Choosing the item it is on already would not start the build mode afresh.
  constexpr int BuildItem = 2;
  if (RadioGroup1->ItemIndex() == BuildItem) {
    RadioGroup1Click();
  } else {
    RadioGroup1->SetItemIndex(BuildItem);
  }
  history_->Build(steps);
}

void TForm1::GenerateInBuildMode(graph::GeneratorKind kind, QWidget* parent) {
  const graph::CurrentGraph::Batch batch(current_);
  constexpr int BuildItem = 2;
  // The switch to build mode is passed along as a function, so GenerateAsked decides when it
  // happens. In build mode already, the function does nothing, and the graph on the grid is not
  // cleared by it.
  BuildMenu1->GenerateAsked(kind, parent, [this] {
    if (RadioGroup1->ItemIndex() != BuildItem) RadioGroup1->SetItemIndex(BuildItem);
  });
}

void TForm1::UpDown4Click() {
  common::ShowPosition(editTools_, Store);
}

void TForm1::UpDown2Click() {
  common::ShowEdgeEnd(editTools_, graph::EdgeEnd::First);
}

void TForm1::UpDown3Click() {
  common::ShowEdgeEnd(editTools_, graph::EdgeEnd::Second);
}

// Import is offered in build mode only, so RadioGroup1 is on item 2 here. A successful import
// leaves it there and is told apart from a built graph by importedName_. A failed one selects item
// 0, which is a real change of selection and therefore loads the first example.
void TForm1::BitBtn4Click() {
  const graph::CurrentGraph::Batch batch(current_);
  // Whatever the dialogs bring, the graph is no longer the one drawn.
  current_.SetDrawing(graph::KnownDrawing::None);
  // A picture that klikan or klikbau drew shows where its nodes are.
  QString pictureName;
  // Called by ImportGraph with the picture it has loaded. It notes the bare file name for the
  // caption in a local variable, which it may refer to because the import ends before this method
  // does.
  const auto showPicture = [this, &pictureName](platform::Picture picture) {
    pictureName = QFileInfo(platform::ToQString(OpenPictureDialog1.fileName)).fileName();
    // The nodes have to be looked for before the picture is moved into ShowPicture. If no place is
    // recognised, the picture is still shown, but as a drawing on which no node's position is
    // known.
    const graph::GridPlaces places = graph::RecogniseNodes(picture);
    const bool found = graph::AnyPlace(places);
    ShowPicture(std::move(picture),
                found ? graph::KnownDrawing::Recognised : graph::KnownDrawing::None, places);
  };
  bool imported = false;
  current_.Change(graph::Change::Graph | graph::Change::Picture, [&](graph::AnalysisStore& store) {
    imported = graph::ImportGraph(store, dialogs_, OpenPictureDialog1, OpenDialog1, showPicture);
  });
  if (imported) {
    // Set only after a successful import. If no picture was shown the name is still empty, and the
    // general wording is used.
    importedName_ = pictureName.isEmpty()
                        ? QStringLiteral("Importierter Graph")
                        : QStringLiteral("Importiert mit dem Bild „%1“").arg(pictureName);
    return;
  }
  // Choosing the first item shows example graph 1 with its picture and leaves the
  // build mode, as a click on it does.
  RadioGroup1->SetItemIndex(0);
}

// Reads the store and the picture without altering them, so it needs no change on current_.
// PictureOrBlank lets the export go ahead when Image1 holds no picture.
void TForm1::BitBtn5Click() {
  graph::ExportGraph(Store, Image1->PictureOrBlank(), dialogs_, SavePictureDialog1, SaveDialog1);
}

}  // namespace klikan
