// SPDX-License-Identifier: MIT
#include "common/Handout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <filesystem>
#include <regex>

#include "graph/Drawing.h"
#include "platform/PictureBox.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;

constexpr platform::Colour Mark{255, 200, 0};

// A drawing with a mark over it, as a view of the analysis program puts one:
// a filled spot round (100, 100).
class Handout : public ::testing::Test {
 protected:
  Handout() {
    box.resize(550, 300);
    box.SetPicture(graph::BlankSurface(true));
    box.SetOverlay(
        {platform::OverlayLayer{.colour = Mark, .spots = {{100, 100, 20, 20}}, .lines = {}}});
  }

  QImage Shown() const { return box.ShownImage(); }

  platform::PictureBox box{nullptr};
  TempFolder folder;
};

TEST_F(Handout, APngIsFourTimesTheDrawingWithItsMarkAtPrintResolution) {
  ASSERT_FALSE(common::SaveHandout(Shown(), folder.Path("marked")));
  const QImage png(QString::fromStdString(folder.Path("marked.png")), "PNG");
  ASSERT_EQ(png.size(), QSize(2200, 1200));
  EXPECT_EQ(png.dotsPerMeterX(), 11811);
  EXPECT_EQ(png.pixel(400, 400), qRgb(Mark.r, Mark.g, Mark.b));
  EXPECT_EQ(png.pixel(403, 403), qRgb(Mark.r, Mark.g, Mark.b));
  EXPECT_EQ(png.pixel(1000, 600), qRgb(255, 255, 255));
  // The frame's pixel is four pixels wide.
  EXPECT_EQ(png.pixel(3, 600), qRgb(0, 0, 0));
  EXPECT_EQ(png.pixel(4, 600), qRgb(255, 255, 255));
}

TEST_F(Handout, AnSvgDrawsTheSamePictureAtItsSize) {
  ASSERT_FALSE(common::SaveHandout(Shown(), folder.Path("marked.svg")));
  QSvgRenderer svg(QString::fromStdString(folder.Path("marked.svg")));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 2200, 1200));
  QImage rendered(2200, 1200, QImage::Format_RGB32);
  rendered.fill(Qt::black);
  QPainter painter(&rendered);
  svg.render(&painter);
  painter.end();
  EXPECT_EQ(rendered.pixel(400, 400), qRgb(Mark.r, Mark.g, Mark.b));
  EXPECT_EQ(rendered.pixel(1000, 600), qRgb(255, 255, 255));
}

TEST_F(Handout, APdfIsOneA4Page) {
  ASSERT_FALSE(common::SaveHandout(Shown(), folder.Path("marked.pdf")));
  const std::string pdf = ReadBytes(folder.Path("marked.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  std::smatch box;
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
  EXPECT_NEAR(std::stod(box[1]), 595.3, 0.5);
  EXPECT_NEAR(std::stod(box[2]), 841.9, 0.5);
  EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
}

TEST_F(Handout, AFileThatCannotBeWrittenIsToldAndLeavesNothingBehind) {
  testsupport::ScriptedDialogs dialogs;
  platform::FileDialog dialog = common::HandoutDialog();
  const std::string name = folder.Path("no such folder/marked.png");
  dialogs.Answer(name);
  common::SaveHandoutAsChosen(Shown(), dialogs, dialog);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, "Das Bild konnte nicht gespeichert werden:\n" + name);
  EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("no such folder")));
}

}  // namespace
