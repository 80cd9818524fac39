// SPDX-License-Identifier: MIT
#include "common/GeneratorDialog.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

using graph::GeneratorKind;

TEST(GeneratorDialog, ShowsOnlyTheFieldsOfItsGraph) {
  struct Fields {
    GeneratorKind kind;
    // parts stands for two fields, the number of parts and their size, as the multipartite graph
    // needs both or neither.
    bool nodes, parts, chance, clique, seed;
  };
  for (const Fields& f : {Fields{GeneratorKind::Complete, true, false, false, false, false},
                          Fields{GeneratorKind::Cycle, true, false, false, false, false},
                          Fields{GeneratorKind::Random, true, false, true, false, true},
                          Fields{GeneratorKind::Multipartite, false, true, false, false, false},
                          Fields{GeneratorKind::PlantedClique, true, false, true, true, true}}) {
    // The kind goes in through the constructor, so each row gets a dialog of its own. The empty
    // braces leave the parameters at their defaults.
    common::GeneratorDialog dialog(f.kind, {}, nullptr);
    // A child widget counts as visible only while its window is shown, so without this the fields
    // expected to be visible would fail.
    dialog.show();
    EXPECT_EQ(dialog.Nodes->isVisible(), f.nodes) << graph::GeneratorName(f.kind);
    EXPECT_EQ(dialog.Parts->isVisible(), f.parts) << graph::GeneratorName(f.kind);
    EXPECT_EQ(dialog.PartSize->isVisible(), f.parts) << graph::GeneratorName(f.kind);
    EXPECT_EQ(dialog.Chance->isVisible(), f.chance) << graph::GeneratorName(f.kind);
    EXPECT_EQ(dialog.CliqueSize->isVisible(), f.clique) << graph::GeneratorName(f.kind);
    EXPECT_EQ(dialog.Seed->isVisible(), f.seed) << graph::GeneratorName(f.kind);
  }
}

TEST(GeneratorDialog, OffersTheGivenValuesAndGivesWhatWasChosen) {
  common::GeneratorDialog dialog(GeneratorKind::PlantedClique,
                                 {.nodes = 12, .percent = 25, .cliqueSize = 5, .seed = 4711},
                                 nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cliquen-Problem: Versteckte Clique"));
  EXPECT_EQ(dialog.Seed->value(), 4711);
  // The 25 percent appear as the fraction 0.25, which a double holds exactly, so a plain
  // comparison is enough.
  EXPECT_EQ(dialog.Chance->value(), 0.25);
  // 0.29 times 100 is slightly below 29 in a double, so the way back to percent has to round.
  // Cutting off the fraction would give 28.
  dialog.Chance->setValue(0.29);
  // A QSpinBox stops at 99 unless told otherwise, so this also checks that the range reaches six
  // digits.
  dialog.Seed->setValue(999999);
  const graph::GeneratorParameters chosen = dialog.Parameters();
  EXPECT_EQ(chosen.nodes, 12);
  EXPECT_EQ(chosen.percent, 29);
  EXPECT_EQ(chosen.cliqueSize, 5);
  EXPECT_EQ(chosen.seed, 999999u);
}

TEST(GeneratorDialog, SaysWhyParametersMakeNoGraphAndOffersNoGenerating) {
  // 5 parts of 3 make 15 nodes, the largest number that still fits.
  common::GeneratorDialog dialog(GeneratorKind::Multipartite, {.parts = 5, .partSize = 3}, nullptr);
  EXPECT_TRUE(dialog.Accept->isEnabled());
  EXPECT_TRUE(dialog.Problem->text().isEmpty());
  // 5 times 4 is 20 nodes. The dialog has to check again at the change of a value, not only when
  // it is accepted.
  dialog.PartSize->setValue(4);
  EXPECT_FALSE(dialog.Accept->isEnabled());
  EXPECT_EQ(dialog.Problem->text(), QStringLiteral("Nur 1 bis 15 Knoten passen auf das Raster!"));
  // 3 times 4 is 12, so the message goes and the button comes back without the part size being
  // touched.
  dialog.Parts->setValue(3);
  EXPECT_TRUE(dialog.Accept->isEnabled());
  EXPECT_TRUE(dialog.Problem->text().isEmpty());
}

TEST(GeneratorDialog, SaysWhenTheGridCannotShowTheGraphClean) {
  common::GeneratorDialog dialog(GeneratorKind::Complete, {.nodes = 5}, nullptr);
  EXPECT_TRUE(dialog.Hidden->text().isEmpty());
  dialog.Nodes->setValue(7);
  EXPECT_EQ(
      dialog.Hidden->text(),
      QStringLiteral("Bei diesem Graphen geht das nicht: manche Kanten laufen durch Knoten."));
  // Hidden edges are only a notice. Unlike the text in Problem, it leaves generating allowed.
  EXPECT_TRUE(dialog.Accept->isEnabled());
  dialog.Nodes->setValue(0);
  EXPECT_TRUE(dialog.Hidden->text().isEmpty());
  // The chance was not given, so this is the default, written with a decimal comma and two places.
  // The text can be read although a complete graph does not show the field.
  EXPECT_EQ(dialog.Chance->text(), QStringLiteral("0,50"));
}

}  // namespace
