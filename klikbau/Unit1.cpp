// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include "common/BuildMenu.h"
#include "common/GraphCaption.h"
#include "common/ProgramIcons.h"
#include "graph/Drawing.h"
#include "graph/DrawingDescription.h"
#include "graph/GraphFiles.h"
#include "graph/Grid.h"
#include "platform/Accessible.h"
#include "platform/BitBtn.h"
#include "platform/GroupBox.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/MenuKey.h"
#include "platform/PictureBox.h"
#include "platform/ShownText.h"
#include "platform/UpDown.h"

namespace klikbau {

using platform::CourierNew;
using platform::Glyph;
using platform::MakeBitBtn;
using platform::MakeDisplay;
using platform::MakeLabel;
using platform::NameAfter;
using platform::Place;

// Runs the window in which a graph is built by hand from nodes and edges. The node and edge
// buttons take one path: history_->Follow(), then a shared edit function that works on Store and
// the picture, then history_->Record() with its result, then Edited(). Store, Image1 and the
// controls in editTools_ are shared with the history and the context menu. The constructor's order
// matters: the controls come first, then editTools_, the blank grid, the history, and last the
// menu, which takes a reference to the history.
TForm1::TForm1(common::WindowDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
  random_.SeedFromClock();
  setWindowTitle(QStringLiteral("Cliquen-Problem: Graphen erstellen"));
  setFont(CourierNew({.pixels = 11}));
  platform::PlaceWindow(this, 104, 177, 928, 443);
  // The builder reads no file, so its window icon is drawn here.
  setWindowIcon(common::KlikbauWindowIcon());
  CreateControls();
  NameControls();
  // The window opens with the focus on "Knoten", before the spinner in front of it.
  BitBtn4->setFocus();
  // Gathers pointers to the controls for the shared edit functions, so it can only be filled after
  // CreateControls, and has to be before the history and the menu receive it.
  editTools_ = {.positionSelector = UpDown1,
                .positionDisplay = Edit1,
                .eraseButton = BitBtn6,
                .firstEndSelector = UpDown2,
                .firstEndDisplay = Edit2,
                .secondEndSelector = UpDown3,
                .secondEndDisplay = Edit3,
                .edgeButton = BitBtn5};
  ConnectHandlers();
  // Puts the grid into Store and a picture into Image1 before the history and the menu get hold of
  // them.
  FormCreate();
  // This window has a single store, so a change the history hands over is applied straight to it.
  history_ = std::make_unique<common::BuildHistory>(
      editTools_, Store, [this](const common::BuildHistory::StoreChange& change) { change(Store); },
      *Image1, false);
  CreateContextMenu();
}

void TForm1::CreateContextMenu() {
  ContextMenu1 = new QMenu(this);
  // Dereferences history_, which therefore has to exist by now.
  BuildMenu1 = new common::BuildMenu(*this, *history_, Store, random_, dialogs_);
  BuildMenu1->Tools = &editTools_;
  BuildMenu1->AddTo(*ContextMenu1);
  // Changes made through the menu do not pass through Edited(), so the description is renewed by
  // this signal.
  connect(BuildMenu1, &common::BuildMenu::Changed, this, &TForm1::DescribeDrawing);
  ContextMenu1->addSeparator();
  // Picture and caption are given as functions, not values, so each call reads the drawing and the
  // graph as they are at that moment.
  Handout1 = new common::HandoutEntries(
      *this, dialogs_,
      [this] {
        return common::HandoutSheet{Image1->ShownImage(), {}};
      },
      [this] {
        return common::HandoutCaption{
            common::GraphCaption(
                BuildMenu1->Generated().value_or(QStringLiteral("Selbst gebauter Graph")), Store),
            {}};
      });
  SavePicture = Handout1->Save;
  PrintPicture = Handout1->Print;
  Handout1->AddTo(*ContextMenu1);
  // With this policy Qt emits customContextMenuRequested with a point in Image1's own coordinates,
  // which OpenContextMenu maps to the screen.
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Image1, &QWidget::customContextMenuRequested, this,
          [this](QPoint place) { OpenContextMenu(place); });
  platform::OpenContextMenusByKey(this);
}

// Without a place, as when the menu key was pressed, the menu opens at the middle of the picture.
// PrepareAt comes before popup, so the menu is prepared for that place before it is seen.
void TForm1::OpenContextMenu(std::optional<QPoint> place) {
  BuildMenu1->PrepareAt(place);
  ContextMenu1->popup(Image1->mapToGlobal(place.value_or(Image1->rect().center())));
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // A right click that reaches the window from outside the drawing is left to QWidget, so the
  // mouse opens this menu only on Image1.
  if (event->reason() != QContextMenuEvent::Keyboard) return QWidget::contextMenuEvent(event);
  OpenContextMenu(std::nullopt);
}

void TForm1::CreateControls() {
  Panel1 = Place(platform::MakePanel(this), 8, 8, 897, 393);
  Image1 = Place(new platform::PictureBox(Panel1), 16, 56, 550, 300);
  StaticText1 = Place(
      MakeLabel(QStringLiteral("Graphen erstellen"), Panel1, {.pixels = 21, .underline = true}), 16,
      16, 225, 27);
  platform::SetTextColour(StaticText1, platform::clRed);
  GroupBox1 = Place(new platform::GroupBox(QStringLiteral("Werkzeuge"), Panel1), 576, 48, 313, 249);

  GroupBox4 =
      Place(new platform::GroupBox(QStringLiteral("Knoten erstellen"), GroupBox1), 8, 16, 297, 113);
  StaticText3 =
      Place(MakeLabel(QStringLiteral("Position:"), GroupBox4, {.pixels = 16}), 8, 27, 94, 22);
  Edit1 = Place(MakeDisplay(QStringLiteral("0"), GroupBox4, {.pixels = 16}), 104, 23, 41, 26);
  UpDown1 = Place(new platform::UpDown(0, 14, 0, GroupBox4), 152, 24, 17, 25);
  BitBtn4 = Place(new QPushButton(QStringLiteral("Knoten"), GroupBox4), 189, 24, 92, 25);
  StaticText6 = Place(MakeLabel(QStringLiteral("Positionsnummer:"), GroupBox4, {.pixels = 16}), 8,
                      75, 164, 22);
  BitBtn6 = Place(new QPushButton(QStringLiteral("Löschen"), GroupBox4), 189, 72, 92, 25);

  GroupBox3 = Place(new platform::GroupBox(QStringLiteral("Kanten erstellen"), GroupBox1), 8, 136,
                    297, 105);
  StaticText4 = Place(MakeLabel(QStringLiteral("v1:"), GroupBox3, {.pixels = 16}), 7, 27, 34, 22);
  Edit2 = Place(MakeDisplay(QStringLiteral("0"), GroupBox3, {.pixels = 16}), 40, 23, 41, 26);
  UpDown2 = Place(new platform::UpDown(0, 14, 0, GroupBox3), 88, 24, 17, 25);
  StaticText5 = Place(MakeLabel(QStringLiteral("v2:"), GroupBox3, {.pixels = 16}), 151, 27, 34, 22);
  Edit3 = Place(MakeDisplay(QStringLiteral("0"), GroupBox3, {.pixels = 16}), 184, 24, 41, 26);
  UpDown3 = Place(new platform::UpDown(0, 14, 0, GroupBox3), 232, 24, 17, 25);
  BitBtn5 = Place(new QPushButton(QStringLiteral("Kante"), GroupBox3), 96, 64, 92, 25);
  // The edge tools start locked, as there is no node yet to join. BitBtn2Click brings back the
  // same state.
  UpDown2->setEnabled(false);
  UpDown3->setEnabled(false);
  BitBtn5->setEnabled(false);

  GroupBox2 =
      Place(new platform::GroupBox(QStringLiteral("Programmsteuerung"), Panel1), 576, 304, 313, 57);
  BitBtn3 = Place(MakeBitBtn(Glyph::Ok, QStringLiteral("Export"), GroupBox2), 8, 24, 92, 25);
  // Qt acts on a default button only in a dialog, and this window is a plain QWidget;
  // keyPressEvent does the work here.
  BitBtn3->setDefault(true);
  BitBtn2 = Place(MakeBitBtn(Glyph::Retry, QStringLiteral("Reset"), GroupBox2), 112, 24, 92, 25);
  BitBtn1 =
      Place(MakeBitBtn(Glyph::Close, QStringLiteral("S&chließen"), GroupBox2), 216, 24, 92, 25);
  StaticText2 = Place(new QLabel(QStringLiteral("Lehrprogramm zum Cliquen-Problem"), Panel1), 648,
                      368, 235, 18);
}

void TForm1::NameControls() {
  Image1->setAccessibleName(QStringLiteral("Darstellung des Graphen"));
  // Reached with Tab, so that a screen reader reads the graph out.
  Image1->setFocusPolicy(Qt::TabFocus);
  NameAfter(Edit1, StaticText3);
  UpDown1->NameArrows(QStringLiteral("Position"));
  NameAfter(Edit2, StaticText4);
  UpDown2->NameArrows(QStringLiteral("v1"));
  NameAfter(Edit3, StaticText5);
  UpDown3->NameArrows(QStringLiteral("v2"));
}

void TForm1::ConnectHandlers() {
  connect(UpDown1, &platform::UpDown::Click, this, &TForm1::UpDown1Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
  connect(UpDown2, &platform::UpDown::Click, this, &TForm1::UpDown2Click);
  connect(UpDown3, &platform::UpDown::Click, this, &TForm1::UpDown3Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // True for any button with the focus, so that Enter on "Reset", for example, does not export as
  // well.
  const bool onOtherButton = qobject_cast<QAbstractButton*>(focusWidget()) != nullptr;
  // click() does nothing on a disabled button; testing first lets the key go on to QWidget instead
  // of being swallowed.
  if (enter && !onOtherButton && BitBtn3->isEnabled()) {
    BitBtn3->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The picture has to be set before a canvas is opened on it, and the grid built before the labels
// are drawn from Store. BuildGrid is called only here; a reset keeps the grid.
void TForm1::FormCreate() {
  Image1->SetPicture(graph::BlankSurface(false));
  graph::ResetOccupancy(Store);
  graph::BuildGrid(Store);
  platform::Canvas canvas = Image1->DrawOnPicture();
  graph::DrawPositionLabels(Store, canvas);
  DescribeDrawing();
}

// Returns to the empty graph. The steps stand between Follow() and Begun(), where the other tools
// use Record(). A selector and its display are set together, so the number shown matches the
// position.
void TForm1::BitBtn2Click() {
  history_->Follow();
  Store.NodeList.Clear();
  Store.EdgeList.Clear();
  Image1->SetPicture(graph::BlankSurface(false));
  UpDown1->SetPosition(0);
  Edit1->setText(QStringLiteral("0"));
  graph::ResetOccupancy(Store);
  // The new blank surface has dropped the labels along with the graph, so they are drawn again.
  platform::Canvas canvas = Image1->DrawOnPicture();
  graph::DrawPositionLabels(Store, canvas);
  BitBtn5->setEnabled(false);
  BitBtn6->setEnabled(true);
  UpDown2->SetPosition(0);
  UpDown3->SetPosition(0);
  Edit2->setText(QStringLiteral("0"));
  Edit3->setText(QStringLiteral("0"));
  UpDown2->setEnabled(false);
  UpDown3->setEnabled(false);
  history_->Begun();
  Edited();
}

void TForm1::UpDown1Click() {
  common::ShowPosition(editTools_, Store);
}

void TForm1::BitBtn4Click() {
  history_->Follow();
  // AddNode runs first, as the argument, and Record receives what it returns. Edited() follows
  // whatever that result is, so it must also be fit to run when nothing was added.
  history_->Record(common::AddNode(editTools_, Store, *Image1, dialogs_));
  Edited();
}

void TForm1::BitBtn6Click() {
  history_->Follow();
  history_->Record(common::DeleteFreePositions(editTools_, Store, *Image1));
  Edited();
}

void TForm1::UpDown2Click() {
  common::ShowEdgeEnd(editTools_, graph::EdgeEnd::First);
}

void TForm1::UpDown3Click() {
  common::ShowEdgeEnd(editTools_, graph::EdgeEnd::Second);
}

void TForm1::BitBtn5Click() {
  history_->Follow();
  history_->Record(common::AddEdge(editTools_, Store, *Image1, dialogs_));
  Edited();
}

// Tells the menu first, then renews the description. Every tool that alters Store has to end here,
// or the spoken description would still tell of the earlier graph.
void TForm1::Edited() {
  BuildMenu1->GraphChanged();
  DescribeDrawing();
}

void TForm1::DescribeDrawing() {
  Image1->setAccessibleDescription(QString::fromStdString(
      graph::DescribeDrawing(Store.NodeList, Store.EdgeList, nullptr, platform::ShownName)));
}

void TForm1::BitBtn3Click() {
  // The export gets the graph and the drawing together, with two file dialogs: SavePictureDialog1
  // filters by picture format, SaveDialog1 has no filter.
  graph::ExportGraph(Store, Image1->PictureOrBlank(), dialogs_, SavePictureDialog1, SaveDialog1);
}

}  // namespace klikbau
