// SPDX-License-Identifier: MIT
#include "klikan/Unit4.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

namespace {

TEST(TForm4, StartsHiddenWithItsLayout) {
  klikan::TForm4 form;
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Fortschritt"));
  EXPECT_EQ(form.ProgressBar1->geometry(), QRect(16, 40, 441, 17));
  EXPECT_EQ(form.StaticText1->text(), QStringLiteral("Berechnungs-Fortschritt"));
  EXPECT_EQ(form.StaticText2->text(), QStringLiteral("Bitte warten..."));
  EXPECT_EQ(form.Maximum(), 100);
  EXPECT_EQ(form.Position(), 0);
}

TEST(TForm4, FillsTheBarInProportionAndHides) {
  klikan::TForm4 form;
  form.Show();
  EXPECT_TRUE(form.isVisible());
  form.SetMaximum(9);
  form.SetPosition(3);
  const QProgressBar* bar = form.ProgressBar1;
  EXPECT_EQ(bar->value() * 3, bar->maximum());
  form.SetPosition(9);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(form.Position(), 9);
  form.Close();
  EXPECT_FALSE(form.isVisible());
}

TEST(TForm4, KeepsThePositionExactWhileTheBarMovesInPixels) {
  klikan::TForm4 form;
  form.SetMaximum(9'000'000);
  form.SetPosition(8'999'999);
  EXPECT_EQ(form.Position(), 8'999'999);
  EXPECT_EQ(form.Maximum(), 9'000'000);
  // A later, smaller maximum clamps the shown position until the next update.
  form.SetMaximum(0);
  EXPECT_EQ(form.ProgressBar1->value(), 0);
}

}  // namespace
