// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "common/GeneratorDialog.h"
#include "klikbau/Unit1.h"
#include "platform/PictureBox.h"
#include "platform/UpDown.h"
#include "support/Announced.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

using testsupport::Announced;
using testsupport::ExpectAnnounced;

// Checks what a screen reader is told about the builder's form and the generator dialogs, and that
// the menu key works from the keyboard. The names are compared as tables of control, role and
// expected name on forms that are never shown. The spoken description of the drawing is followed
// by calling the form's handlers one after another. Only the keyboard test shows its form, since
// focus needs an active window.
TEST(BuilderAccessibleNames, EveryControlIsAnnouncedByWhatStandsBesideIt) {
  testsupport::ScriptedWindowDialogs dialogs;
  klikbau::TForm1 f{dialogs};
  using enum QAccessible::Role;
  // An edit field carries its label with the colon, the spinner beside it the same word without
  // one, and the spinner's two buttons add what they do to that word.
  const std::vector<Announced> table{
      {f.Image1, Graphic, QStringLiteral("Darstellung des Graphen")},
      {f.Edit1, EditableText, QStringLiteral("Position:")},
      {f.UpDown1, SpinBox, QStringLiteral("Position")},
      {f.UpDown1->UpButton(), PushButton, QStringLiteral("Position erhöhen")},
      {f.UpDown1->DownButton(), PushButton, QStringLiteral("Position verringern")},
      {f.BitBtn4, PushButton, QStringLiteral("Knoten")},
      {f.BitBtn6, PushButton, QStringLiteral("Löschen")},
      {f.Edit2, EditableText, QStringLiteral("v1:")},
      {f.UpDown2->UpButton(), PushButton, QStringLiteral("v1 erhöhen")},
      {f.UpDown2->DownButton(), PushButton, QStringLiteral("v1 verringern")},
      {f.Edit3, EditableText, QStringLiteral("v2:")},
      {f.UpDown3->UpButton(), PushButton, QStringLiteral("v2 erhöhen")},
      {f.UpDown3->DownButton(), PushButton, QStringLiteral("v2 verringern")},
      {f.BitBtn5, PushButton, QStringLiteral("Kante")},
      {f.BitBtn3, PushButton, QStringLiteral("Export")},
      {f.BitBtn2, PushButton, QStringLiteral("Reset")},
      {f.BitBtn1, PushButton, QStringLiteral("Schließen")},
  };
  ExpectAnnounced(table);
}

// The drawing says the graph in words after every step that changes it.
TEST(BuilderAccessibleNames, TheDrawingSaysTheGraphAsItIsBuilt) {
  testsupport::ScriptedWindowDialogs dialogs;
  klikbau::TForm1 f{dialogs};
  // Asks for the description afresh at each call, so every check sees the state after the latest
  // step.
  const auto said = [&f] {
    return QAccessible::queryAccessibleInterface(f.Image1)->text(QAccessible::Description);
  };
  EXPECT_EQ(said(), QStringLiteral("Keine Knoten. Keine Kanten."));
  for (const int position : {0, 1}) {
    // The position is set before the handlers run, so the two rounds add node 0 and then node 1.
    f.UpDown1->SetPosition(position);
    f.UpDown1Click();
    f.BitBtn4Click();
  }
  EXPECT_EQ(said(), QStringLiteral("2 Knoten: 0, 1. Keine Kanten."));
  f.BitBtn6Click();
  // Only v2 is moved, to 1; v1 is not touched in this test, and the edge comes out as 0-1.
  f.UpDown3->SetPosition(1);
  f.UpDown3Click();
  f.BitBtn5Click();
  EXPECT_EQ(said(), QStringLiteral("2 Knoten: 0, 1. 1 Kante: 0-1."));
  f.BitBtn2Click();
  EXPECT_EQ(said(), QStringLiteral("Keine Knoten. Keine Kanten."));
}

TEST(BuilderAccessibleNames, TheGeneratorDialogNamesEveryFieldByItsLabel) {
  // One set of values serves both kinds of graph. The planted clique is checked for n, p and
  // clique size, the multipartite graph for k and the nodes per part.
  const graph::GeneratorParameters offered{
      .nodes = 8, .parts = 3, .partSize = 2, .percent = 50, .cliqueSize = 4, .seed = 7};
  common::GeneratorDialog planted(graph::GeneratorKind::PlantedClique, offered, nullptr);
  common::GeneratorDialog parts(graph::GeneratorKind::Multipartite, offered, nullptr);
  using enum QAccessible::Role;
  ExpectAnnounced({
      {planted.Nodes, SpinBox, QStringLiteral("Knoten (n):")},
      {planted.Chance, SpinBox, QStringLiteral("Kantenwahrscheinlichkeit (p):")},
      {planted.CliqueSize, SpinBox, QStringLiteral("Größe der Clique:")},
      {planted.Seed, SpinBox, QStringLiteral("Startwert:")},
      {planted.Accept, PushButton, QStringLiteral("Erzeugen")},
      {parts.Parts, SpinBox, QStringLiteral("Teile (k):")},
      {parts.PartSize, SpinBox, QStringLiteral("Knoten je Teil:")},
  });
}

}  // namespace

namespace {

TEST(BuilderKeyboard, TheMenuKeyOpensTheDrawingsMenuFromAnyControl) {
  testsupport::ScriptedWindowDialogs dialogs;
  klikbau::TForm1 f{dialogs};
  f.show();
  f.activateWindow();
  // Until the window is active Qt reports no focus widget, and the checks below would have nothing
  // to work on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // As before the spinners took the focus: it starts on "Knoten".
  EXPECT_EQ(QApplication::focusWidget(), f.BitBtn4);
  for (QWidget* control : std::initializer_list<QWidget*>{f.UpDown1, f.BitBtn4, f.BitBtn1}) {
    control->setFocus();
    // The key goes to whichever widget really holds the focus, which need not be the control that
    // was asked to take it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    EXPECT_TRUE(f.ContextMenu1->isVisible()) << control->metaObject()->className();
    // Closes the menu again; left open, it would let the next control pass without having opened
    // anything.
    QTest::keyClick(f.ContextMenu1, Qt::Key_Escape);
  }
}

}  // namespace
