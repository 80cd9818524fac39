// SPDX-License-Identifier: MIT
#include "klikbau/Unit1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "platform/PictureBox.h"
#include "platform/UpDown.h"
#include "support/GiveUp.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using platform::clWhite;

class BuilderWindow : public ::testing::Test {
 protected:
  // Made before the form, which refers to it. The form is not shown here; tests that need it
  // visible or active show it themselves.
  testsupport::ScriptedWindowDialogs dialogs;
  klikbau::TForm1 form{dialogs};

  // Whether anything but white lies in the box from (x, y), w x h.
  bool Inked(int x, int y, int w, int h) {
    // Fetched once for the whole box. The box has to lie inside the 550 x 300 picture.
    const platform::Picture picture = form.Image1->PictureOrBlank();
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        if (picture.Pixel(i, j) != clWhite) return true;
      }
    }
    return false;
  }

  // The state at the start: nodes can be placed, joining is closed until the labels are erased,
  // and the displays follow the spinners but take no typing.
  void ExpectPlacingWithDisplaysAtZero() {
    EXPECT_TRUE(form.BitBtn6->isEnabled());
    EXPECT_FALSE(form.BitBtn5->isEnabled());
    EXPECT_FALSE(form.UpDown2->isEnabled());
    EXPECT_FALSE(form.UpDown3->isEnabled());
    EXPECT_TRUE(form.BitBtn4->isEnabled());
    EXPECT_TRUE(form.UpDown1->isEnabled());
    for (const QLineEdit* display : {form.Edit1, form.Edit2, form.Edit3}) {
      EXPECT_EQ(display->text(), QStringLiteral("0"));
      EXPECT_FALSE(display->isEnabled());
    }
    for (const platform::UpDown* selector : {form.UpDown1, form.UpDown2, form.UpDown3}) {
      EXPECT_EQ(selector->Position(), 0);
    }
  }

  void ExpectBlankGridWithAllLabels() {
    const platform::Picture picture = form.Image1->PictureOrBlank();
    // The sizes are checked fatally because the boxes below read up to the last row and column.
    ASSERT_EQ(picture.Width(), 550);
    ASSERT_EQ(picture.Height(), 300);
    // No frame: the outermost pixels stay white.
    EXPECT_FALSE(Inked(0, 0, 550, 1));
    EXPECT_FALSE(Inked(0, 299, 550, 1));
    EXPECT_FALSE(Inked(0, 0, 1, 300));
    EXPECT_FALSE(Inked(549, 0, 1, 300));
    // Five positions to a row, 101 apart across and 90 down. Position 7 has column 7 % 5 = 2 and
    // row 7 / 5 = 1, so its label starts at (273, 150).
    for (int p = 0; p < 15; ++p) {
      const int x = 71 + 101 * (p % 5);
      const int y = 60 + 90 * (p / 5);
      EXPECT_TRUE(Inked(x, y, 15, 15)) << "label " << p;
      // Nothing but the label: the ring around it is white.
      EXPECT_FALSE(Inked(x - 20, y - 20, 15, 15)) << "around " << p;
    }
  }
};

TEST_F(BuilderWindow, StartsEmptyInPlacingWithTheLabelledGrid) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Graphen erstellen"));
  EXPECT_TRUE(form.Store.NodeList.Empty());
  EXPECT_TRUE(form.Store.EdgeList.Empty());
  EXPECT_EQ(form.Store.GridX.Count(), 15u);
  EXPECT_EQ(form.Store.GridY.Count(), 15u);
  for (int p = 0; p < 15; ++p) {
    EXPECT_EQ(form.Store.PositionUsed[static_cast<std::size_t>(p)], 0);
    EXPECT_EQ(form.Store.NodePosition[static_cast<std::size_t>(p)], -1);
  }
  ExpectPlacingWithDisplaysAtZero();
  ExpectBlankGridWithAllLabels();
  // Starting up asks nothing and shows no message.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BuilderWindow, ControlsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(form.Image1->geometry(), QRect(16, 56, 550, 300));
  EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Werkzeuge"));
  EXPECT_EQ(form.GroupBox4->title(), QStringLiteral("Knoten erstellen"));
  EXPECT_EQ(form.GroupBox3->title(), QStringLiteral("Kanten erstellen"));
  EXPECT_EQ(form.GroupBox2->title(), QStringLiteral("Programmsteuerung"));
  EXPECT_EQ(form.BitBtn4->geometry(), QRect(189, 24, 92, 25));
  EXPECT_EQ(form.BitBtn6->text(), QStringLiteral("Löschen"));
  EXPECT_EQ(form.BitBtn5->geometry(), QRect(96, 64, 92, 25));
  EXPECT_EQ(form.StaticText4->text(), QStringLiteral("v1:"));
  EXPECT_EQ(form.StaticText5->text(), QStringLiteral("v2:"));
  // The ampersand marks the letter c as the button's Alt key; it is not displayed.
  EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("S&chließen"));
  EXPECT_TRUE(form.BitBtn3->isDefault());
  EXPECT_TRUE(form.SaveDialog1.filter.empty());
  EXPECT_FALSE(form.windowIcon().isNull());
}

// The filter pairs descriptions and patterns; the bitmap comes first, the
// platform's other picture formats after it.
TEST_F(BuilderWindow, PictureDialogOffersThePictureFormatsBitmapFirst) {
  const std::string& filter = form.SavePictureDialog1.filter;
  EXPECT_TRUE(filter.starts_with("Windows-Bitmap|*.bmp")) << filter;
  // The bar before each pattern shows that it opens the pattern part of a pair. The blank after
  // *.jpg means that more patterns follow in the same pair.
  for (const char* pattern : {"|*.png|", "|*.jpg "}) {
    EXPECT_NE(filter.find(pattern), std::string::npos) << pattern << " in " << filter;
  }
  // First and last occurrence are the same, so the bitmap pattern stands in the filter exactly
  // once.
  EXPECT_EQ(filter.rfind("*.bmp"), filter.find("*.bmp")) << "bitmap offered twice: " << filter;
}

TEST_F(BuilderWindow, ExportedPictureGetsTheBitmapSuffixWhateverTheFilter) {
  testsupport::TempFolder folder;
  const std::string name = folder.Path("graph.png");
  // Only the picture gets a name; the empty answers cancel the node and the edge dialog. The
  // result is graph.png.bmp, with the typed suffix kept as part of the name.
  dialogs.Answer(name);
  dialogs.Answer(std::nullopt);
  dialogs.Answer(std::nullopt);
  QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(name + ".bmp"));
  EXPECT_FALSE(std::filesystem::exists(name));
}

// Return and Enter run "Export" as a default button, unless another button has
// the focus; on "Export" itself they run it once.
TEST_F(BuilderWindow, ReturnAndEnterRunExportUnlessAnotherButtonHasTheFocus) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form, testsupport::GiveUpMs));
  // Sets the focus, sends one key and returns how often the export started. With no focus widget
  // the key goes to the form itself.
  const auto exportsAfter = [this](QWidget* focus, Qt::Key key) {
    if (focus == nullptr) {
      if (QWidget* old = QApplication::focusWidget()) old->clearFocus();
    } else {
      focus->setFocus();
    }
    dialogs.shown.clear();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, key,
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    int pictureDialogs = 0;
    // Each export opens the picture dialog once, and the comparison adds 1 or 0, so the sum counts
    // the exports.
    for (const auto& shown : dialogs.shown) pictureDialogs += shown.text == "SavePictureDialog1";
    return pictureDialogs;
  };
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    EXPECT_EQ(exportsAfter(nullptr, key), 1) << key;
    // The button is both focused and default here, and must still answer the key just once.
    EXPECT_EQ(exportsAfter(form.BitBtn3, key), 1) << key;
    EXPECT_EQ(exportsAfter(form.BitBtn2, key), 0) << key;
    EXPECT_EQ(exportsAfter(form.BitBtn4, key), 0) << key;
  }
  // Space presses a focused button but not the default one, so without focus nothing is exported.
  EXPECT_EQ(exportsAfter(nullptr, Qt::Key_Space), 0);
}

TEST_F(BuilderWindow, CloseButtonClosesTheWindow) {
  // Without this the last check would pass even if the button did nothing, as a window that was
  // never shown is not visible.
  form.show();
  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
