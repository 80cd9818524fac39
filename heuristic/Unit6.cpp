// SPDX-License-Identifier: MIT
#include "Unit6.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstdlib>

#include "ChartDescription.h"
#include "ChartHandout.h"
#include "ExpectedVisits.h"
#include "RandomWalk.h"
#include "VisitChart.h"
#include "WalkNeighbours.h"
#include "common/WindowDialogs.h"
#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Labels.h"
#include "platform/Lamp.h"
#include "platform/Layout.h"
#include "platform/MenuKey.h"
#include "platform/Random.h"
#include "platform/ShownText.h"
#include "platform/UpDown.h"

namespace heuristic {

using platform::Glyph;
using platform::MakeBitBtn;
using platform::NameAfter;
using platform::Place;

namespace {

// A text at its place, as large as its text needs.
QLabel* TextAt(const QString& text, QWidget* parent, int x, int y, int fontPixels,
               bool underline = false) {
  // The label is placed by coordinates and belongs to no layout, so nothing sizes it but
  // adjustSize; a caller that later sets a longer text has to size it again.
  QLabel* label = platform::MakeLabel(text, parent, {.pixels = fontPixels, .underline = underline});
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Over the slider's range of 2 to 6, power 2 gives red, 3 and 4 give yellow, 5 and 6 give green.
platform::Colour LampColour(int power) {
  if (power <= 2) return platform::clRed;
  if (power <= 4) return platform::clYellow;
  return platform::clGreen;
}

// Puts the lamp's colour into words for those who can't see it. It has to follow the colours
// LampColour returns: one it doesn't know is read out as low.
QString LampName(platform::Colour colour) {
  if (colour == platform::clGreen) return QStringLiteral("Zehnerpotenz: hoch");
  if (colour == platform::clYellow) return QStringLiteral("Zehnerpotenz: mittel");
  return QStringLiteral("Zehnerpotenz: niedrig");
}

}  // namespace

// The order of the calls matters: CreateControls fills the pointers that NameControls and
// ConnectHandlers dereference. The handlers are connected after the controls have their starting
// values, so setting up runs none of them. store_ is taken from the parameter because it is
// declared, and so initialized, before current_.
TForm6::TForm6(graph::CurrentGraph& current, platform::Progress& progress, platform::Random& random,
               common::WindowDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(current.Store()),
      current_(current),
      progress_(progress),
      random_(random),
      dialogs_(dialogs) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Heuristik"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 167, 157, 1071, 498);
  CreateControls();
  platform::CloseOnEscape(this);
  ResultAnnouncer = new platform::Announcer(this);
  NameControls();
  ConnectHandlers();
  FormCreate();
  // The red markers were computed from the links of the graph walked on, so a changed graph makes
  // them stale.
  subscription_ = current.Subscribe([this](graph::Changes what) {
    if (what.Has(graph::Change::Graph)) Image1->ClearMarks();
  });
}

void TForm6::CreateControls() {
  Panel1 = Place(platform::MakePanel(this), 8, 8, 1041, 441);
  Panel1->setFont(platform::CourierNew({.pixels = 11}));

  StaticText5 = TextAt(QStringLiteral("Graphen-Heuristik"), Panel1, 8, 8, 19, true);
  platform::SetTextColour(StaticText5, platform::clRed);
  Image1 = Place(new VisitChartBox(Panel1), 8, 40, 625, 345);
  // With this policy Qt reports a right click on the chart by customContextMenuRequested, which
  // leads to Image1ContextPopup.
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu1 = new QMenu(this);
  MenuExpectedValues = PopupMenu1->addAction(QStringLiteral("Erwartungswerte einblenden"));
  MenuExpectedValues->setCheckable(true);
  PopupMenu1->addSeparator();
  // The lambda reads the controls only when it is called. It must not run before ExpectedNote
  // exists, which is created further down.
  Handout = new common::HandoutEntries(
      *this, dialogs_, [this] { return ChartSheet(*Image1, *StaticText11, *ExpectedNote); });
  Handout->AddTo(*PopupMenu1);
  StaticText11 =
      TextAt(QStringLiteral("v... Vertex (Knoten), WSK... Besuchshäufigkeit, clAqua...   max. WSK"),
             Panel1, 8, 400, 15);
  // From x 8 the legend now ends at 624, short of the group box at 648.
  StaticText11->resize(616, StaticText11->height());
  ExpectedNote = TextAt(QString(), Panel1, 8, 418, 15);
  platform::SetTextColour(ExpectedNote, platform::clRed);
  ExpectedNote->hide();
  GroupBox1 = Place(new QGroupBox(QStringLiteral("Iterationen"), Panel1), 648, 40, 385, 233);

  StaticText12 = TextAt(QStringLiteral("Iterationen:"), GroupBox1, 8, 24, 16);
  // Sized for the largest number of steps.
  Label1 = TextAt(QStringLiteral("9000000"), GroupBox1, 136, 24, 16);
  // setText leaves the label's size alone, so the room made for seven digits stays.
  Label1->setText(QStringLiteral("100"));
  StaticText1 = TextAt(QStringLiteral("Zehnerpotenz:"), GroupBox1, 8, 56, 16);
  StaticText2 = TextAt(QStringLiteral("10"), GroupBox1, 136, 72, 13);
  Label2 = TextAt(QStringLiteral("2"), GroupBox1, 152, 56, 16);
  // The same range and start as UpDown2 below, because each of the two passes its value to the
  // other.
  TrackBar1 = Place(new platform::TrackBar(2, 6, 2, GroupBox1), 8, 96, 289, 45);
  StaticText6 = TextAt(QStringLiteral("2"), GroupBox1, 16, 128, 13);
  StaticText7 = TextAt(QStringLiteral("3"), GroupBox1, 80, 128, 13);
  StaticText8 = TextAt(QStringLiteral("4"), GroupBox1, 144, 128, 13);
  StaticText9 = TextAt(QStringLiteral("5"), GroupBox1, 208, 128, 13);
  StaticText10 = TextAt(QStringLiteral("6"), GroupBox1, 280, 128, 13);
  UpDown2 = Place(new platform::UpDown(2, 6, 2, GroupBox1), 304, 96, 17, 33);
  StaticText4 = TextAt(QStringLiteral("Faktor:"), GroupBox1, 8, 152, 16);
  Label3 = TextAt(QStringLiteral("1"), GroupBox1, 88, 152, 16);
  UpDown1 = Place(new platform::UpDown(1, 9, 1, GroupBox1), 112, 144, 17, 25);
  StaticText3 =
      TextAt(QStringLiteral("Iterationen = Faktor * Zehnerpotenz"), GroupBox1, 48, 200, 15);
  Shape1 = Place(new platform::Lamp(platform::clRed, GroupBox1), 304, 16, 65, 65);

  GroupBox2 = Place(new QGroupBox(QStringLiteral("Steuerung"), Panel1), 648, 312, 385, 73);
  BitBtn1 = Place(MakeBitBtn(Glyph::Ok, QStringLiteral("Ausführen"), GroupBox2), 24, 32, 97, 25);
  BitBtn2 = Place(MakeBitBtn(Glyph::No, QStringLiteral("Reset"), GroupBox2), 144, 32, 97, 25);
  BitBtn3 =
      Place(MakeBitBtn(Glyph::Close, QStringLiteral("S&chließen"), GroupBox2), 264, 32, 97, 25);
}

void TForm6::NameControls() {
  Image1->setAccessibleName(QStringLiteral("Balkendiagramm"));
  // Reached with Tab, last, so that a screen reader reads the counts out; the
  // window still opens with the focus on the slider.
  Image1->setFocusPolicy(Qt::TabFocus);
  setTabOrder(BitBtn3, Image1);
  NameAfter(TrackBar1, StaticText1);
  UpDown2->NameArrows(QStringLiteral("Zehnerpotenz"));
  UpDown1->NameArrows(QStringLiteral("Faktor"));
  Shape1->NameStates(LampName);
  // There is no chart yet and no signal is connected, so the first description, "Kein Diagramm.",
  // has to be set by a direct call.
  DescribeChart();
}

void TForm6::ConnectHandlers() {
  connect(UpDown1, &platform::UpDown::Click, this, &TForm6::UpDown1Click);
  connect(TrackBar1, &QSlider::valueChanged, this, &TForm6::TrackBar1Change);
  connect(UpDown2, &platform::UpDown::Click, this, &TForm6::UpDown2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
  // Only hides the window: the object lives on with its settings and its chart.
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::hide);
  connect(Image1, &QWidget::customContextMenuRequested, this, &TForm6::Image1ContextPopup);
  connect(MenuExpectedValues, &QAction::toggled, this, &TForm6::MenuExpectedValuesClick);
  connect(Image1, &VisitChartBox::MarksChanged, this, &TForm6::ShowExpectedNote);
  connect(Image1, &VisitChartBox::MarksChanged, this, &TForm6::DescribeChart);
  // Empty names are the sign for "no chart" that DescribeChart checks. The counts and steps may
  // stay, as the next walk overwrites them together with the names.
  connect(Image1, &platform::PictureBox::PictureChanged, this, [this] {
    if (!Image1->HasPicture()) chartNames_.Clear();
    DescribeChart();
  });
  platform::OpenContextMenusByKey(this);
}

void TForm6::FormCreate() {
  Iterations = 100;
  random_.SeedFromClock();
}

// Starts at 10 and multiplies p - 1 times: p = 3 gives 10, 100, 1000. The result fits 32 bits up
// to p = 9; the window asks for 6 at most.
std::int32_t TForm6::PowerOfTen(int p) {
  std::int32_t power = 10;
  for (int i = 1; i < p; ++i) power *= 10;
  return power;
}

void TForm6::ShowIterations() {
  // Factor 3 and power 4 give 3 * 10000 = 30000; the largest choice, 9 * 1000000, fits an
  // std::int32_t easily.
  Iterations = UpDown1->Position() * PowerOfTen(TrackBar1->value());
  Label1->setText(QString::number(Iterations));
}

void TForm6::UpDown1Click() {
  Label3->setText(QString::number(UpDown1->Position()));
  ShowIterations();
}

// Slider and spinner both end up here, since UpDown2Click only moves the slider. The spinner's
// position is set back to the slider's value so that the two agree.
void TForm6::TrackBar1Change() {
  const int power = TrackBar1->value();
  UpDown2->SetPosition(power);
  Label2->setText(QString::number(power));
  ShowIterations();
  Shape1->SetBrushColour(LampColour(power));
}

void TForm6::UpDown2Click() {
  // setValue emits valueChanged only for a new value, which keeps the two controls from calling
  // each other endlessly.
  TrackBar1->setValue(UpDown2->Position());
}

void TForm6::BitBtn1Click() {
  // The old chart goes first, so that none from an earlier walk is left standing if this one finds
  // no start node.
  Image1->RemovePicture();
  std::uint32_t start = 0;
  std::optional<platform::TextList> visitCounts;
  // The walk refreshes the cached counts only, which changes nothing a view shows.
  current_.Change({}, [&](graph::AnalysisStore& store) {
    // Fills visitCounts and start by reference; both are read right after Change, so the lambda
    // has to have run by then.
    visitCounts = RunRandomWalk(store, Iterations, progress_, random_, start);
  });
  if (!visitCounts) {
    dialogs_.Message(
        "Der Graph hat keinen Knoten mit Kante. Die Heuristik braucht einen Startknoten mit Kante.",
        "Cliquen-Problem: Meldung");
    return;
  }
  platform::Canvas canvas = Image1->DrawOnPicture();
  DrawVisitChart(canvas, store_.NodeList, *visitCounts);
  // Copies, because the description must keep matching the drawn bars when the graph is edited
  // later.
  chartNames_ = store_.NodeList;
  chartCounts_ = *visitCounts;
  chartSteps_ = Iterations;
  // Drops the previous walk's values; they are filled again only if the menu entry is checked.
  chartExpected_.reset();
  if (MenuExpectedValues->isChecked()) MarkExpectedValues(*visitCounts, start);
  // The fields were filled after the picture was drawn, so a description made on a picture signal
  // would lack them.
  DescribeChart();
  SayWalkDone();
}

void TForm6::SayWalkDone() {
  std::size_t most = 0;
  for (std::size_t i = 1; i < chartCounts_.Count() && i < chartNames_.Count(); ++i) {
    // Compares numbers, as texts would put "9" above "10". The strict comparison keeps the first
    // of equal counts, the same node whose bar is aqua: 5, 9, 9 gives index 1.
    if (std::strtoull(chartCounts_[i].c_str(), nullptr, 10) >
        std::strtoull(chartCounts_[most].c_str(), nullptr, 10)) {
      most = i;
    }
  }
  ResultAnnouncer->Say(QStringLiteral("Fertig: %1 Iterationen, am häufigsten besucht: Knoten %2.")
                           .arg(chartSteps_)
                           .arg(QString::fromStdString(platform::ShownName(chartNames_[most]))));
}

void TForm6::DescribeChart() {
  // The names are checked too, because a new picture exists for a moment before BitBtn1Click has
  // stored them.
  if (!Image1->HasPicture() || chartNames_.Count() == 0) {
    Image1->setAccessibleDescription(QStringLiteral("Kein Diagramm."));
    return;
  }
  // Both conditions are needed: clearing the marks leaves chartExpected_ filled, and its values
  // must not be read out once the markers are gone.
  const ExpectedVisits* expected =
      Image1->HasMarks() && chartExpected_ ? &*chartExpected_ : nullptr;
  Image1->setAccessibleDescription(QString::fromStdString(
      DescribeVisitChart(chartNames_, chartCounts_, chartSteps_, expected, platform::ShownName)));
}

void TForm6::MarkExpectedValues(const platform::TextList& visitCounts, std::uint32_t start) {
  const ExpectedVisits expected = ExpectedVisitShares(WalkNeighbours(current_.Links()), start);
  // Stored before SetMarks, since MarksChanged leads to DescribeChart, which reads it.
  chartExpected_ = expected;
  // Everything is captured by value: the marks may be drawn after this call has returned, when the
  // graph or Iterations may have changed.
  Image1->SetMarks([names = store_.NodeList, visitCounts, steps = Iterations,
                    expected](platform::Canvas& canvas) {
    DrawExpectedMarks(canvas, names, visitCounts, steps, expected);
  });
}

void TForm6::Image1ContextPopup(const QPoint& position) {
  Handout->Save->setEnabled(Image1->HasPicture());
  Handout->Print->setEnabled(Image1->HasPicture());
  PopupMenu1->popup(Image1->mapToGlobal(position));
}

void TForm6::contextMenuEvent(QContextMenuEvent* event) {
  // Only the menu key is handled here, with the menu at the chart's centre; a mouse click
  // elsewhere in the window opens nothing.
  if (event->reason() != QContextMenuEvent::Keyboard) {
    event->ignore();
    return;
  }
  Image1ContextPopup(Image1->rect().center());
}

void TForm6::MenuExpectedValuesClick(bool checked) {
  // Unchecking removes the markers at once. Checking computes nothing: the values come with the
  // next walk, and until then the note says so.
  if (!checked) Image1->ClearMarks();
  ShowExpectedNote();
}

void TForm6::ShowExpectedNote() {
  if (Image1->HasMarks()) {
    ExpectedNote->setText(QStringLiteral("rot: Erwartungswert"));
  } else if (MenuExpectedValues->isChecked()) {
    ExpectedNote->setText(
        QStringLiteral("Die Erwartungswerte erscheinen mit der nächsten Ausführung."));
  }
  // The two texts differ in length, so the label is sized anew. With the entry unchecked and no
  // marks the old text stays, but hidden.
  ExpectedNote->adjustSize();
  ExpectedNote->setVisible(MenuExpectedValues->isChecked());
}

void TForm6::BitBtn2Click() {
  UpDown2->SetPosition(2);
  // Before the slider is moved, because TrackBar1Change works out the steps from this factor.
  UpDown1->SetPosition(1);
  Shape1->SetBrushColour(platform::clRed);
  Image1->RemovePicture();
  TrackBar1->setValue(2);
  // Set directly, because a slider already at 2 emits no signal: with factor 7 and power 2 the
  // label would go on showing 700.
  Iterations = 100;
  Label1->setText(QStringLiteral("100"));
  Label2->setText(QStringLiteral("2"));
  Label3->setText(QStringLiteral("1"));
}

}  // namespace heuristic
