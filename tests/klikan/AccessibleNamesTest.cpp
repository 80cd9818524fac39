// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "heuristic/Unit6.h"
#include "heuristic/VisitChartBox.h"
#include "klikan/CliqueCheckWindow.h"
#include "klikan/ContextMenu.h"
#include "klikan/ExactReplayWindow.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "klikan/Program.h"
#include "klikan/ReductionWindow.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "klikan/Unit4.h"
#include "klikan/WorkGrowthWindow.h"
#include "platform/GroupBox.h"
#include "platform/Lamp.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "support/Announced.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

using testsupport::Announced;
using testsupport::DescriptionOf;
using testsupport::ExpectAnnounced;

// Reads back what a screen reader is told about the program's controls, through Qt's accessibility
// interfaces. The first four tests compare tables of control, role and name while the windows are
// as they start; the later ones press buttons or change a selection and then read the text again,
// the name for a lamp and the description for the drawing. Each test gets its own program from the
// fixture, so the order of steps matters within a test but not between tests.
std::string NameOf(QWidget* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  // A control without an interface yields a text that no control here is expected to have, so the
  // comparison fails with a readable message instead of a null pointer being followed.
  return face != nullptr ? face->text(QAccessible::Name).toStdString() : "<none>";
}

class AccessibleNames : public ::testing::Test {
 protected:
  AccessibleNames() { program.ShowMainWindow(); }

  klikan::TForm1& Form() { return *program.Form1; }
  // QTest delivers press and release before it returns, so the line after a click can already
  // check the effect.
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The window of the context menu's entry, opened through it.
  template <class Window>
  Window& Open(const QString& entry) {
    for (QAction* action : Form().ContextMenu1->Menu().actions()) {
      // Qt marks the shortcut letter of a menu text with an ampersand. It is removed from a copy,
      // so the entry keeps its text and callers write what the user reads, the closing ellipsis
      // included.
      if (QString(action->text()).remove(QLatin1Char('&')) == entry) action->trigger();
    }
    // The lookup goes by type, not by entry, so the caller has to name the window class that
    // belongs to the entry. It must come after the trigger, which opens the window.
    Window* window = program.Windows->Find<Window>();
    EXPECT_NE(window, nullptr) << entry.toStdString();
    return *window;
  }

  // Declared before the program because members are built in this order and destroyed in reverse:
  // the program is given the address of the dialogs and must not outlive them.
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
};

// The rows show how one caption serves a whole group: the field keeps the label's text with its
// punctuation, the spinner drops the punctuation, and the arrows add the direction. From "v1="
// come "v1", "v1 erhöhen" and "v1 verringern". Without this the four pairs of arrows would sound
// alike.
TEST_F(AccessibleNames, MainWindowAnnouncesEveryControlByWhatStandsBesideIt) {
  klikan::TForm1& f = Form();
  using enum QAccessible::Role;
  ExpectAnnounced({
      {f.RadioGroup1->Item(0), RadioButton, QStringLiteral("Beispiel-Graph (1): 9 Knoten")},
      {f.RadioGroup1->Item(2), RadioButton, QStringLiteral("Graph erstellen: max. 15 Knoten")},
      {f.Image1, Graphic, QStringLiteral("Darstellung des Graphen")},
      {f.GroupBox7, Grouping, QStringLiteral("Graphen-Werkzeuge")},
      {f.Edit6, EditableText, QStringLiteral("Position:")},
      {f.UpDown4, SpinBox, QStringLiteral("Position")},
      {f.UpDown4->UpButton(), PushButton, QStringLiteral("Position erhöhen")},
      {f.UpDown4->DownButton(), PushButton, QStringLiteral("Position verringern")},
      {f.Button1, PushButton, QStringLiteral("Knoten")},
      {f.BitBtn11, PushButton, QStringLiteral("DelPos")},
      {f.Button2, PushButton, QStringLiteral("Kante")},
      {f.Edit4, EditableText, QStringLiteral("v1=")},
      {f.UpDown2, SpinBox, QStringLiteral("v1")},
      {f.UpDown2->UpButton(), PushButton, QStringLiteral("v1 erhöhen")},
      {f.UpDown2->DownButton(), PushButton, QStringLiteral("v1 verringern")},
      {f.Edit5, EditableText, QStringLiteral("v2=")},
      {f.UpDown3->UpButton(), PushButton, QStringLiteral("v2 erhöhen")},
      {f.UpDown3->DownButton(), PushButton, QStringLiteral("v2 verringern")},
      {f.BitBtn4, PushButton, QStringLiteral("Import")},
      {f.BitBtn5, PushButton, QStringLiteral("Export")},
      {f.BitBtn10, PushButton, QStringLiteral("Heuristik")},
      {f.ListBox1, List, QStringLiteral("Gefundene Cliquen:")},
      {f.Edit1, EditableText, QStringLiteral("k=")},
      {f.UpDown1, SpinBox, QStringLiteral("k")},
      {f.UpDown1->UpButton(), PushButton, QStringLiteral("k erhöhen")},
      {f.UpDown1->DownButton(), PushButton, QStringLiteral("k verringern")},
      {f.BitBtn7, PushButton, QStringLiteral("Beantworten!")},
      {f.Edit2, EditableText, QStringLiteral("Existenz:")},
      {f.Edit3, EditableText, QStringLiteral("Maximale Clique:")},
      {f.BitBtn6, PushButton, QStringLiteral("Berechnen!")},
      {f.Button3, PushButton, QStringLiteral("Redundanz vermeiden")},
      {f.Button4, PushButton, QStringLiteral("Aufsteigend")},
      {f.Button5, PushButton, QStringLiteral("Absteigend")},
      {f.Shape1, Client, QStringLiteral("Redundanzvermeidung: aus")},
      {f.Shape2, Client, QStringLiteral("Aufsteigend: aus")},
      {f.Shape3, Client, QStringLiteral("Absteigend: aus")},
      {f.BitBtn9, PushButton, QStringLiteral("Speichern")},
      {f.BitBtn1, PushButton, QStringLiteral("Hilfe")},
      {f.BitBtn2, PushButton, QStringLiteral("Version")},
      {f.BitBtn8, PushButton, QStringLiteral("Reset")},
      {f.BitBtn3, PushButton, QStringLiteral("Schließen")},
  });
}

// The test opens none of these three windows, so their names have to be set without waiting for a
// window to be shown.
TEST_F(AccessibleNames, HelpVersionAndProgressWindowsNameTheirControls) {
  klikan::TForm2& help = *program.Form2;
  klikan::TForm3& version = *program.Form3;
  klikan::TForm4& progress = *program.Form4;
  using enum QAccessible::Role;
  ExpectAnnounced({
      {help.TMemo1, EditableText, QStringLiteral("Hilfetext")},
      {help.Image1, Graphic, QStringLiteral("Fragezeichen")},
      {help.BitBtn1, PushButton, QStringLiteral("Schließen")},
      {version.Memo1, EditableText, QStringLiteral("Versionshinweise")},
      {version.BitBtn1, PushButton, QStringLiteral("Schließen")},
      {progress.ProgressBar1, ProgressBar, QStringLiteral("Berechnungs-Fortschritt")},
  });
}

// The slider and its spinner share one caption, with the colon on the slider and without it on the
// spinner. The lamp's name also carries its level, which is low at the start.
TEST_F(AccessibleNames, HeuristicWindowNamesItsChartSpinnersAndLamp) {
  heuristic::TForm6& h = *program.Form6;
  using enum QAccessible::Role;
  ExpectAnnounced({
      {h.Image1, Graphic, QStringLiteral("Balkendiagramm")},
      {h.TrackBar1, Slider, QStringLiteral("Zehnerpotenz:")},
      {h.UpDown2, SpinBox, QStringLiteral("Zehnerpotenz")},
      {h.UpDown2->UpButton(), PushButton, QStringLiteral("Zehnerpotenz erhöhen")},
      {h.UpDown2->DownButton(), PushButton, QStringLiteral("Zehnerpotenz verringern")},
      {h.UpDown1->UpButton(), PushButton, QStringLiteral("Faktor erhöhen")},
      {h.UpDown1->DownButton(), PushButton, QStringLiteral("Faktor verringern")},
      {h.Shape1, Client, QStringLiteral("Zehnerpotenz: niedrig")},
      {h.BitBtn1, PushButton, QStringLiteral("Ausführen")},
      {h.BitBtn2, PushButton, QStringLiteral("Reset")},
      {h.BitBtn3, PushButton, QStringLiteral("Schließen")},
  });
}

TEST_F(AccessibleNames, WindowsOfTheContextMenuNameTheirListsFieldsAndButtons) {
  // The six windows are opened one after another and stay in use together: the references taken
  // here are all read in the one table below, so opening a later window must not close or replace
  // an earlier one.
  auto& exact = Open<klikan::ExactSolutionWindow>(QStringLiteral("Exakte Lösung …"));
  auto& replay = Open<klikan::SearchReplayWindow>(QStringLiteral("Suche Schritt für Schritt …"));
  auto& exactReplay =
      Open<klikan::ExactReplayWindow>(QStringLiteral("Exakte Suche Schritt für Schritt …"));
  auto& check = Open<klikan::CliqueCheckWindow>(QStringLiteral("Clique prüfen …"));
  auto& reduction = Open<klikan::ReductionWindow>(QStringLiteral("Reduktion: Formel → Graph …"));
  auto& growth = Open<klikan::WorkGrowthWindow>(QStringLiteral("Wie wächst der Aufwand? …"));
  using enum QAccessible::Role;
  // The two lamps of the replay are named by what their colour stands for on the drawing, not by a
  // state as in the main window, because they serve as its legend.
  ExpectAnnounced({
      {exact.CliqueList, List, QStringLiteral("Alle maximalen Cliquen, die größten zuerst:")},
      {exact.CloseButton, PushButton, QStringLiteral("Schließen")},
      {replay.CliqueLamp, Client, QStringLiteral("Farbe von K auf der Zeichnung")},
      {replay.CandidateLamp, Client, QStringLiteral("Farbe des Kandidaten auf der Zeichnung")},
      {replay.CandidatesList, List, QStringLiteral("Kandidaten B:")},
      {replay.RecordedList, List, QStringLiteral("Gefundene Cliquen:")},
      {replay.ProtocolButton, PushButton, QStringLiteral("Protokoll speichern …")},
      {replay.ManualOrderList, List, QStringLiteral("Reihenfolge von Hand")},
      {replay.StepButton, PushButton, QStringLiteral("Schritt")},
      {replay.NextCliqueButton, PushButton, QStringLiteral("Bis zur nächsten Clique")},
      {replay.RunButton, PushButton, QStringLiteral("Abspielen")},
      {replay.SpeedBox, SpinBox, QStringLiteral("Geschwindigkeit:")},
      {replay.CloseButton, PushButton, QStringLiteral("Schließen")},
      {exactReplay.ReportedList, List, QStringLiteral("Gemeldete Cliquen:")},
      {exactReplay.ToEndButton, PushButton, QStringLiteral("Bis zum Ende")},
      {exactReplay.RestartButton, PushButton, QStringLiteral("Neu starten")},
      {check.NodesEdit, EditableText,
       QStringLiteral("Knoten auf der Zeichnung anklicken oder hier eingeben:")},
      {check.CloseButton, PushButton, QStringLiteral("Schließen")},
      {reduction.FormulaEdit, EditableText, QStringLiteral("Formel in konjunktiver Normalform:")},
      {reduction.BuildButton, PushButton, QStringLiteral("Graph bauen")},
      {reduction.LiteralList, List, QStringLiteral("Die Knoten stehen für:")},
      {reduction.ExactButton, PushButton, QStringLiteral("Größte Clique exakt")},
      {reduction.CheckList, List, QStringLiteral("Prüfung der Klauseln")},
      {growth.FirstSpin, SpinBox, QStringLiteral("Knoten n von")},
      {growth.LastSpin, SpinBox, QStringLiteral("Knoten n bis")},
      {growth.GraphsSpin, SpinBox, QStringLiteral("Graphen je n")},
      {growth.SeedSpin, SpinBox, QStringLiteral("Startwert")},
      {growth.ChanceSpin, SpinBox, QStringLiteral("Kantenwahrscheinlichkeit p")},
      {growth.StartButton, PushButton, QStringLiteral("Start")},
      {growth.StopButton, PushButton, QStringLiteral("Anhalten")},
      {growth.ProgressBar, ProgressBar, QStringLiteral("Fortschritt der Messung")},
      {growth.WorkChartView, Graphic, QStringLiteral("Verbindungstests je Graph (Mittelwert)")},
      {growth.QualityChartView, Graphic, QStringLiteral("Wie gut ist die Greedy-Suche?")},
      {growth.SavePngButton, PushButton, QStringLiteral("Als PNG speichern …")},
      {growth.CloseButton, PushButton, QStringLiteral("Schließen")},
  });
  // A combo box is named by its current entry here and points to its label.
  const auto labels =
      QAccessible::queryAccessibleInterface(replay.OrderBox)->relations(QAccessible::Label);
  // This has to be an assertion that ends the test, because front() on an empty list is undefined.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), replay.OrderLabel);
  // The formula's notation, read out after its name.
  EXPECT_EQ(DescriptionOf(reduction.FormulaEdit), reduction.NotationLabel->text().toStdString());
}

// Follows one drawing through search, selection, deselection and reset, and expects its
// description to keep up at each step. Nodes and edges are counted and then listed; the ends of an
// edge are not sorted, so "3-1" and "4-2" stand as they are.
TEST_F(AccessibleNames, DrawingSaysTheGraphAndItsMarkInWords) {
  klikan::TForm1& f = Form();
  EXPECT_EQ(DescriptionOf(f.Image1),
            "9 Knoten: 0, 1, 2, 3, 4, 5, 6, 7, 8. 13 Kanten: 0-1, 0-4, 0-3, 3-1, 3-4, 4-1, 4-5, "
            "4-2, 4-7, 2-5, 5-8, 8-7, 6-7.");
  // Choosing the graph through the group's own method instead of a click has to load it just the
  // same.
  f.RadioGroup1->SetItemIndex(1);
  Click(f.BitBtn6);
  // The first row need not hold the largest clique. Here it is 0-1-2, which neither 3 nor 4 can
  // extend since node 2 is joined to 0 and 1 alone, although 0-1-3-4 has four nodes.
  f.ListBox1->setCurrentRow(0);
  EXPECT_EQ(DescriptionOf(f.Image1),
            "5 Knoten: 0, 1, 2, 3, 4. 8 Kanten: 0-1, 0-4, 0-3, 0-2, 3-1, 3-4, 4-1, 1-2. "
            "Markiert: Clique 0-1-2.");
  // Row -1 means no current row in Qt; the sentence about the mark has to go while the graph's
  // text stays.
  f.ListBox1->setCurrentRow(-1);
  EXPECT_EQ(DescriptionOf(f.Image1),
            "5 Knoten: 0, 1, 2, 3, 4. 8 Kanten: 0-1, 0-4, 0-3, 0-2, 3-1, 3-4, 4-1, 1-2.");
  Click(f.BitBtn8);
  EXPECT_EQ(DescriptionOf(f.Image1), "Keine Knoten. Keine Kanten.");
}

// The lamps for the two sort orders exclude each other: switching one on switches the other off in
// the same click.
TEST_F(AccessibleNames, MainWindowLampsSayWhetherTheyAreOn) {
  klikan::TForm1& f = Form();
  Click(f.BitBtn6);
  Click(f.Button3);
  EXPECT_EQ(NameOf(f.Shape1), "Redundanzvermeidung: an");
  EXPECT_EQ(NameOf(f.Shape2), "Aufsteigend: aus");
  Click(f.Button4);
  EXPECT_EQ(NameOf(f.Shape2), "Aufsteigend: an");
  EXPECT_EQ(NameOf(f.Shape3), "Absteigend: aus");
  Click(f.Button5);
  EXPECT_EQ(NameOf(f.Shape2), "Aufsteigend: aus");
  EXPECT_EQ(NameOf(f.Shape3), "Absteigend: an");
  // The second lamp is already off since the descending order was chosen, so the reset is checked
  // on the other two.
  Click(f.BitBtn8);
  EXPECT_EQ(NameOf(f.Shape1), "Redundanzvermeidung: aus");
  EXPECT_EQ(NameOf(f.Shape3), "Absteigend: aus");
}

// Three sampled levels stand for the whole scale: 3 reads as middle, 5 as high, and the value
// after a reset as low. Where one level turns into the next is not fixed here.
TEST_F(AccessibleNames, HeuristicLampSaysHowHighThePowerIs) {
  heuristic::TForm6& h = *program.Form6;
  // The value is set in code rather than by dragging, so the lamp has to follow the slider's value
  // and not a mouse event.
  h.TrackBar1->setValue(3);
  EXPECT_EQ(NameOf(h.Shape1), "Zehnerpotenz: mittel");
  h.TrackBar1->setValue(5);
  EXPECT_EQ(NameOf(h.Shape1), "Zehnerpotenz: hoch");
  Click(h.BitBtn2);
  EXPECT_EQ(NameOf(h.Shape1), "Zehnerpotenz: niedrig");
}

}  // namespace
