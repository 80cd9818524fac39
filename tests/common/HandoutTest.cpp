// SPDX-License-Identifier: MIT
#include "common/Handout.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

#include <filesystem>
#include <regex>

#include "common/HandoutSheet.h"
#include "graph/Drawing.h"
#include "platform/FileIo.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "support/KilledSaves.h"
#include "support/SavedFiles.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;

// Neither black nor white, so a pixel of this colour can only come from the mark and not from the
// frame or the paper.
constexpr platform::Colour Mark{255, 200, 0};

// A drawing with a mark over it, as a view of the analysis program puts one:
// a filled spot round (100, 100).
class Handout : public ::testing::Test {
 protected:
  Handout() {
    // A quarter of the 2200 by 1200 pixels that the saved files are expected to have.
    box.resize(550, 300);
    box.SetPicture(graph::BlankSurface(true));
    box.SetOverlay(
        {platform::OverlayLayer{.colour = Mark, .spots = {{100, 100, 20, 20}}, .lines = {}}});
  }

  // The image holds the overlay as well as the picture, which is why the tests can look for the
  // mark in what was saved.
  QImage Shown() const { return box.ShownImage(); }
  // The drawing alone on its sheet.
  common::HandoutSheet Picture() const { return {Shown(), {}}; }

  platform::PictureBox box{nullptr};
  TempFolder folder;
};

TEST_F(Handout, APngIsFourTimesTheDrawingWithItsMarkAtPrintResolution) {
  // The name has no ending, and the file is then read as marked.png: the save adds the ending
  // itself. What SaveHandout returns counts as false when the save succeeded.
  ASSERT_FALSE(common::SaveHandout(Picture(), folder.Path("marked")));
  const QImage png(QString::fromStdString(folder.Path("marked.png")), "PNG");
  ASSERT_EQ(png.size(), QSize(2200, 1200));
  // 300 dots per inch: 300 / 0.0254 is 11811 dots per metre.
  EXPECT_EQ(png.dotsPerMeterX(), 11811);
  // Pixel (100, 100) of the drawing becomes the block from 400 to 403 in both directions. Its
  // first and last corner are checked, and both have to be the pure colour.
  EXPECT_EQ(png.pixel(400, 400), qRgb(Mark.r, Mark.g, Mark.b));
  EXPECT_EQ(png.pixel(403, 403), qRgb(Mark.r, Mark.g, Mark.b));
  // This is (250, 150) in the drawing, well away from the mark and the frame.
  EXPECT_EQ(png.pixel(1000, 600), qRgb(255, 255, 255));
  // The frame's pixel is four pixels wide.
  EXPECT_EQ(png.pixel(3, 600), qRgb(0, 0, 0));
  // Column 4 is the first that belongs to the drawing's second column. Smooth scaling would leave
  // a grey here instead of a sharp edge.
  EXPECT_EQ(png.pixel(4, 600), qRgb(255, 255, 255));
}

TEST_F(Handout, AnSvgDrawsTheSamePictureAtItsSize) {
  ASSERT_FALSE(common::SaveHandout(Picture(), folder.Path("marked.svg")));
  QSvgRenderer svg(QString::fromStdString(folder.Path("marked.svg")));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 2200, 1200));
  QImage rendered(2200, 1200, QImage::Format_RGB32);
  // The background starts black, so the white expected below must have been painted by the SVG
  // itself.
  rendered.fill(Qt::black);
  QPainter painter(&rendered);
  svg.render(&painter);
  // Ends the painting before the pixels of the image are read.
  painter.end();
  EXPECT_EQ(rendered.pixel(400, 400), qRgb(Mark.r, Mark.g, Mark.b));
  EXPECT_EQ(rendered.pixel(1000, 600), qRgb(255, 255, 255));
}

TEST_F(Handout, APdfIsOneA4Page) {
  ASSERT_FALSE(common::SaveHandout(Picture(), folder.Path("marked.pdf")));
  const std::string pdf = ReadBytes(folder.Path("marked.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The end mark of a PDF shows that the file was written to its end.
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  std::smatch box;
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
  // A4 in points of 1/72 inch: 210 mm / 25.4 * 72 is 595.3, and 297 mm gives 841.9.
  EXPECT_NEAR(std::stod(box[1]), 595.3, 0.5);
  EXPECT_NEAR(std::stod(box[2]), 841.9, 0.5);
  // The drawing is embedded as an image. A sheet that has only text is checked further down to
  // hold none.
  EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
}

TEST_F(Handout, AFileThatCannotBeWrittenIsToldAndLeavesNothingBehind) {
  testsupport::ScriptedWindowDialogs dialogs;
  platform::FileDialog dialog = common::HandoutDialog();
  const std::string name = folder.Path("no such folder/marked.png");
  // The answer is laid down beforehand, as the scripted dialogs hand it out when
  // SaveHandoutAsChosen asks for a name.
  dialogs.Answer(name);
  common::SaveHandoutAsChosen(Picture(), dialogs, dialog);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, "Speichern gescheitert!\nDie Datei \"" + name +
                                            "\" kann nicht geschrieben werden.\n"
                                            "Die Datei oder ihr Ordner fehlt.");
  EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  // The missing folder must not be created on the way to the failure.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("no such folder")));
}

// What a picture is saved onto, and why it is refused; it stays as it was.
struct NoPicture {
  const char* name;
  const char* file;
  // Builds the obstacle in the folder it is given. The table's lambdas capture nothing, so they
  // fit a plain function pointer.
  void (*make)(const TempFolder& folder);
  const char* reason;
};

const NoPicture NoPictures[] = {
    {"a link to a device", "null.png",
     [](const TempFolder& folder) {
       // Run as root, a save that replaced or wrote over the link's target would hit the real
       // device, so the test compares /dev/null before and after.
       std::filesystem::create_symlink("/dev/null", folder.Path("null.png"));
     },
     "Das ist keine gewöhnliche Datei."},
    {"a named pipe", "pipe.svg",
     [](const TempFolder& folder) { ::mkfifo(folder.Path("pipe.svg").c_str(), 0644); },
     "Das ist keine gewöhnliche Datei."},
    {"a loop of links", "a.pdf",
     [](const TempFolder& folder) {
       // A symbolic link may be made before its target exists, so the two can point at each other.
       // Neither ever leads to a file.
       std::filesystem::create_symlink("b.pdf", folder.Path("a.pdf"));
       std::filesystem::create_symlink("a.pdf", folder.Path("b.pdf"));
     },
     "Die Verknüpfungen führen im Kreis oder sind zu viele."},
    {"a folder", "folder.png",
     [](const TempFolder& folder) { std::filesystem::create_directory(folder.Path("folder.png")); },
     "Das ist ein Ordner."},
};

TEST_F(Handout, WhatIsNoFileIsRefusedWithItsReasonAndLeftAsItWasSavedOrPrinted) {
  // Kept to compare the device with after the whole table has run.
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  for (const NoPicture& target : NoPictures) {
    SCOPED_TRACE(target.name);
    // A folder for this row alone, so that the list of names below holds only what the row's make
    // put there.
    TempFolder here;
    target.make(here);
    // Taken before saving, so a temporary file left behind by a refused save or print shows up as
    // an additional name.
    const std::set<std::string> names = testsupport::NamesIn(here.Root());
    const std::string path = here.Path(target.file);
    const std::string message = "Speichern gescheitert!\nDie Datei \"" + path +
                                "\" kann nicht geschrieben werden.\n" + target.reason;
    testsupport::ScriptedWindowDialogs dialogs;
    platform::FileDialog dialog = common::HandoutDialog();
    dialogs.Answer(path);
    common::SaveHandoutAsChosen(Picture(), dialogs, dialog);
    // Printing into a file has to meet the same refusal as saving, so the same path is given as
    // the printer's answer.
    dialogs.AnswerPrinter(path);
    common::PrintAsChosen(Picture(), dialogs, nullptr);
    // One message from the save and one from the print, both with the same text and caption.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    for (const auto& shown : dialogs.Messages()) {
      EXPECT_EQ(shown.text, message);
      EXPECT_EQ(shown.caption, "Cliquen-Problem: Fehler");
    }
    EXPECT_EQ(testsupport::NamesIn(here.Root()), names);
    std::error_code loop;
    // With the error code, a loop of links simply counts as no folder. The form without it would
    // throw on the loop and end the test.
    if (std::filesystem::is_directory(path, loop)) {
      EXPECT_TRUE(std::filesystem::is_empty(path));
    }
  }
  struct stat after {};
  ASSERT_EQ(::stat("/dev/null", &after), 0);
  // Still a character device with the same device number and inode, so it was neither replaced by
  // a file nor made anew.
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, null.st_rdev);
  EXPECT_EQ(after.st_ino, null.st_ino);
}

// Saved over a file with a second name and an attribute, owned by another user.
TEST_F(Handout, APictureSavedOverAFileKeepsItsOwnerAttributesAndNames) {
  const std::string path = folder.Path("kept.png");
  testsupport::WriteBytes(path, "old picture");
  // Only root may give a file to another user. Without root the test goes on with the file under
  // its own user.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  ::chmod(path.c_str(), 0640);
  std::filesystem::create_hard_link(path, folder.Path("second name.png"));
  // Not every file system takes user attributes, so the outcome is remembered, and one attribute
  // or none is expected below. The length 4 leaves out the closing zero of "kept".
  const bool attributes = ::setxattr(path.c_str(), "user.note", "kept", 4, 0) == 0;
  // Taken after owner, mode, second name and attribute are set, as this is the state the save has
  // to keep.
  const testsupport::FileFacts before = testsupport::FactsOf(path);
  ASSERT_FALSE(common::SaveHandout(Picture(), path));
  // A PNG begins with one byte followed by the letters PNG, so the old text is gone.
  EXPECT_EQ(ReadBytes(path).substr(1, 3), "PNG");
  // Both names lead to the same file, so the new bytes must be written into it. Putting a new file
  // in its place by renaming would leave the old picture under the second name.
  EXPECT_EQ(ReadBytes(folder.Path("second name.png")), ReadBytes(path));
  EXPECT_EQ(testsupport::FactsOf(path), before);
  EXPECT_EQ(before.attributes.size(), attributes ? 1u : 0u);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()),
            (std::set<std::string>{"kept.png", "second name.png"}));
}

// A picture saved over another, killed at each step of the save in turn: the
// file is the old picture or the new one once the next start has looked.
TEST_F(Handout, APictureSaveKilledAtAnyStepLeavesTheOldOrTheNewPicture) {
  // The state folder lies outside the picture's folder, so the names in both can be checked apart
  // from each other.
  TempFolder stateHome;
  const testsupport::StateFolderAt state(stateHome.Path("state"));
  const std::string path = folder.Path("picture.png");
  const std::string old = "the old picture";
  testsupport::WriteBytes(path, old);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  ::chmod(path.c_str(), 0604);
  ::setxattr(path.c_str(), "user.note", "kept", 4, 0);
  const testsupport::FileFacts before = testsupport::FactsOf(path);
  // The bytes are made once, before any save is killed, so that the content can be compared
  // exactly with the new picture.
  const std::optional<std::string> picture =
      common::HandoutBytes(common::HandoutSheet{Shown(), {}}, common::HandoutFormat::Png);
  ASSERT_TRUE(picture);
  // One complete save as a function of its hook, so that the same save can be run for counting its
  // steps and for being killed at a chosen one.
  const testsupport::HookedSave save = [&](const platform::SaveHook& hook) {
    return platform::SaveFile(path, *picture, nullptr, hook);
  };
  const int steps = testsupport::StepsOf(save);
  // Puts the old content back after the counting, so that the first killed save starts from the
  // old picture.
  testsupport::WriteBytes(path, old);
  // Goes one past the last step. With 5 steps, stops 1 to 5 kill the save and have to give false,
  // while stop 6 is never reached and gives true.
  for (int stop = 1; stop <= steps + 1; ++stop) {
    SCOPED_TRACE("killed at step " + std::to_string(stop));
    EXPECT_EQ(testsupport::SaveKilledAt(stop, save), stop > steps);
    // The first round looks at the file just as the kill left it. The recovery at its end then
    // stands for the next start, and the second round looks again.
    for (const char* when : {"killed", "after the next start"}) {
      SCOPED_TRACE(when);
      const std::string content = ReadBytes(path);
      EXPECT_TRUE(content == old || content == *picture);
      EXPECT_EQ(testsupport::FactsOf(path), before);
      // Also runs at the end of the second round, so a recovery that finds its work already done
      // must change nothing.
      platform::RecoverInterruptedSaves();
    }
    EXPECT_EQ(testsupport::NamesIn(folder.Root()), std::set<std::string>{"picture.png"});
    // Nothing may stay behind in the state folder either, or a later recovery would find notes of
    // a save long settled.
    EXPECT_EQ(state.Left(), std::set<std::string>{});
    testsupport::WriteBytes(path, old);
  }
}

// Pages of a PDF, counted by their dictionaries.
int PageCount(const std::string& pdf) {
  // The last character class keeps out the page tree, whose type is /Pages. "/Type /Page" followed
  // by a line break counts, "/Type /Pages" does not.
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Counts from zero, so a sheet of 1000 lines ends with "Zeile 999".
common::HandoutSheet Numbered(int count) {
  common::HandoutSheet sheet;
  for (int i = 0; i < count; ++i)
    sheet.lines.push_back(common::PlainLine(QStringLiteral("Zeile %1").arg(i)));
  return sheet;
}

TEST_F(Handout, TextGoesIntoTheVectorFilesAsTextAndThePngAtPrintResolution) {
  // The empty first member means a sheet without a picture, which holds its lines only.
  common::HandoutSheet sheet{{},
                             {common::PlainLine(QStringLiteral("(0-1-3-4)"), 15, Qt::red),
                              common::PlainLine(QStringLiteral("(7-8)  fehlt in der Liste"))}};
  ASSERT_FALSE(common::SaveHandout(sheet, folder.Path("list.svg")));
  ASSERT_FALSE(common::SaveHandout(sheet, folder.Path("list.pdf")));
  ASSERT_FALSE(common::SaveHandout(sheet, folder.Path("list.png")));

  const std::string svgText = ReadBytes(folder.Path("list.svg"));
  // The brackets before and after show that the line stands whole in one element, not split into
  // letters or drawn as outlines.
  EXPECT_NE(svgText.find(">(0-1-3-4)<"), std::string::npos);
  EXPECT_NE(svgText.find(">(7-8)  fehlt in der Liste<"), std::string::npos);
  const std::string pdf = ReadBytes(folder.Path("list.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(PageCount(pdf), 1);
  // Without an image in the file the text must have been written as text.
  EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
  std::smatch box;
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
  EXPECT_NEAR(std::stod(box[1]), 595.3, 0.5);
  EXPECT_NEAR(std::stod(box[2]), 841.9, 0.5);

  QImageReader reader(QString::fromStdString(folder.Path("list.png")));
  EXPECT_EQ(reader.format(), "png");
  const QImage png = reader.read();
  ASSERT_FALSE(png.isNull());
  // As wide as the drawing's handout, as high as two lines.
  EXPECT_EQ(png.width(), 2200);
  // Two rows of at least 13 and less than 20 pixels, times four: the height lies between 104 and
  // 160.
  EXPECT_GT(png.height(), 2 * 13 * 4);
  EXPECT_LT(png.height(), 2 * 20 * 4);
  EXPECT_EQ(png.dotsPerMeterX(), 11811);
  QSvgRenderer svg(QString::fromStdString(folder.Path("list.svg")));
  ASSERT_TRUE(svg.isValid());
  // The SVG takes its size from the same layout as the PNG, so both agree to the pixel.
  EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), png.size()));
  // The first line red, the second black, both on white.
  bool red = false;
  bool black = false;
  // Where the strokes fall depends on the font, so the whole image is searched. One pixel of the
  // pure colour is enough, as the edges of letters may be blended.
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      red = red || png.pixel(x, y) == qRgb(255, 0, 0);
      black = black || png.pixel(x, y) == qRgb(0, 0, 0);
    }
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(black);
}

TEST_F(Handout, APictureHoldsOnePageAndSaysHowManyLinesAreLeft) {
  const common::HandoutSheet sheet = Numbered(1000);
  // The last argument is the most pages the layout may make. A picture has one, so what does not
  // fit must be counted instead of going on to a second.
  const common::SheetPages laid =
      common::LayOutSheet(sheet, common::OnePageHeight(common::SheetWidth), 1);
  ASSERT_EQ(laid.pages.size(), 1u);
  const common::SheetPages::Page& page = laid.pages[0];
  ASSERT_GT(page.lines.size(), 40u);
  // These lines are short enough not to wrap, so row and line number agree and none is skipped.
  for (std::size_t i = 0; i < page.lines.size(); ++i) ASSERT_EQ(page.lines[i].line, i);
  // The number follows from what was placed: with 50 rows on the page it would read 950.
  EXPECT_EQ(page.more, QStringLiteral("… und %1 weitere Zeilen").arg(1000 - page.lines.size()));
  EXPECT_LE(page.height, common::OnePageHeight(common::SheetWidth));

  // Lines the sheet does not hold are counted too, also where the rest fits.
  common::HandoutSheet cut = sheet;
  cut.leftOut = 7;
  // The 7 lines left out beforehand come on top of those without room, while as many rows are
  // placed as before.
  EXPECT_EQ(common::LayOutSheet(cut, common::OnePageHeight(common::SheetWidth), 1).pages[0].more,
            QStringLiteral("… und %1 weitere Zeilen").arg(1007 - page.lines.size()));
  // Ten lines fit easily into a height of 10000, so the notice now comes from leftOut alone.
  cut.lines.resize(10);
  const common::SheetPages short10 = common::LayOutSheet(cut, 10000, 1);
  EXPECT_EQ(short10.pages[0].lines.size(), 10u);
  EXPECT_EQ(short10.pages[0].more, QStringLiteral("… und 7 weitere Zeilen"));
  EXPECT_GT(short10.pages[0].moreTop, short10.pages[0].lines.back().top);

  ASSERT_FALSE(common::SaveHandout(sheet, folder.Path("long.svg")));
  const std::string svg = ReadBytes(folder.Path("long.svg"));
  EXPECT_NE(svg.find(">Zeile 0<"), std::string::npos);
  EXPECT_NE(svg.find(">… und"), std::string::npos);
  // The last line is missing from the file, while the notice above takes its place.
  EXPECT_EQ(svg.find(">Zeile 999<"), std::string::npos);
}

TEST_F(Handout, APdfAndAPrintTakePageAfterPageUpToAHundred) {
  // About 55 lines of 13 pixels fit on a page within its margins.
  ASSERT_FALSE(common::SaveHandout(Numbered(200), folder.Path("pages.pdf")));
  // 200 lines at about 55 to a page fill three pages and part of a fourth.
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("pages.pdf"))), 4);
  ASSERT_FALSE(common::SaveHandout(Numbered(20000), folder.Path("most.pdf")));
  // 20000 lines would need more than 360 pages, so this is the limit at work.
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("most.pdf"))), 100);

  testsupport::ScriptedWindowDialogs dialogs;
  dialogs.AnswerPrinter(folder.Path("printed.pdf"));
  common::PrintAsChosen(Numbered(200), dialogs, nullptr);
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("printed.pdf"))), 4);
  // No printer chosen, as when the user cancels. The dialog was asked a second time, but nothing
  // is told, as cancelling is no error.
  dialogs.AnswerPrinter(std::nullopt);
  common::PrintAsChosen(Numbered(1), dialogs, nullptr);
  EXPECT_EQ(dialogs.printersAsked.size(), 2u);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Handout, ALineTooWideForTheSheetGoesOnInTheNextBrokenAtBlanks) {
  QString words;
  // Each word brings its own blank, also the last, so the comparison with the joined rows covers
  // trailing blanks too.
  for (int i = 0; i < 60; ++i) words += QStringLiteral("Wort%1 ").arg(i);
  const QString longName(400, QLatin1Char('x'));
  const common::HandoutSheet sheet{{}, {common::PlainLine(words), common::PlainLine(longName)}};
  // The great height keeps the lines on one page, so rows come only from the width.
  const common::SheetPages laid = common::LayOutSheet(sheet, 10000, 1);
  // The widths are measured with the font set up here, and it has to match the one used for laying
  // out lines of the default size, or the limit below would mean nothing.
  QFont font = platform::CourierNew({.pixels = 13});
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(font);
  QString joined;
  std::size_t rows = 0;
  for (const auto& placed : laid.pages[0].lines) {
    // Leaves out the rows of the long name, which is checked at the end.
    if (placed.line != 0) continue;
    ++rows;
    ASSERT_EQ(placed.pieces.size(), 1u);
    joined += placed.pieces[0].text;
    // A blank at the break may hang over the edge, where it is not seen, so only the trimmed text
    // has to fit.
    EXPECT_LE(metrics.horizontalAdvance(placed.pieces[0].text.trimmed()), common::SheetWidth);
  }
  EXPECT_GT(rows, 3u);
  // Wrapping neither loses nor doubles anything: the rows put together are the line again, blanks
  // included.
  EXPECT_EQ(joined, words);
  // A word wider than a row is cut in its middle.
  const auto& last = laid.pages[0].lines.back();
  EXPECT_EQ(last.line, 1u);
  EXPECT_TRUE(last.pieces[0].text.contains(QStringLiteral("…")));
  EXPECT_TRUE(last.pieces[0].text.startsWith(QStringLiteral("xxx")));
}

TEST_F(Handout, AFirstWordWiderThanTheSheetStandsCutInTheLinesFirstRow) {
  const common::HandoutSheet sheet{
      {},
      {common::PlainLine(QStringLiteral("davor")),
       common::PlainLine(QString(400, QLatin1Char('x')) + QStringLiteral(" kurz"))}};
  const common::SheetPages laid = common::LayOutSheet(sheet, 10000, 1);
  ASSERT_EQ(laid.pages.size(), 1u);
  const auto& rows = laid.pages[0].lines;
  // One row for "davor", one for the cut word and one for "kurz".
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].line, 1u);
  // The cut word stands exactly one row height below the first line. An empty row put out before
  // it, because the word did not fit, would push it down further.
  EXPECT_EQ(rows[1].top, rows[0].top + (rows[2].top - rows[1].top));
  ASSERT_EQ(rows[1].pieces.size(), 1u);
  EXPECT_TRUE(rows[1].pieces[0].text.startsWith(QStringLiteral("xxx")));
  EXPECT_TRUE(rows[1].pieces[0].text.contains(QStringLiteral("…")));
  EXPECT_EQ(rows[1].pieces[0].x, 0.0);
  EXPECT_EQ(rows[2].line, 1u);
  ASSERT_EQ(rows[2].pieces.size(), 1u);
  // The blank at the break does not move into the next row, so the text begins at the word.
  EXPECT_EQ(rows[2].pieces[0].text, QStringLiteral("kurz"));
}

TEST_F(Handout, ALineThatBeginsAPageOfItsOwnBreaksEvenWhereTheRestWouldFit) {
  common::HandoutSheet sheet{
      Shown(),
      {common::PlainLine(QStringLiteral("Aufgabe")), common::PlainLine(QStringLiteral("Lösungen")),
       common::PlainLine(QStringLiteral("Antwort"))}};
  sheet.lines[1].newPage = true;
  // The height has room for everything and 100 pages are allowed, so the break can only come from
  // newPage.
  const common::SheetPages laid = common::LayOutSheet(sheet, 10000, 100);
  ASSERT_EQ(laid.pages.size(), 2u);
  EXPECT_TRUE(laid.pages[0].picture);
  ASSERT_EQ(laid.pages[0].lines.size(), 1u);
  EXPECT_EQ(laid.pages[0].lines[0].line, 0u);
  ASSERT_EQ(laid.pages[1].lines.size(), 2u);
  EXPECT_EQ(laid.pages[1].lines[0].line, 1u);
  // Heights start again at zero on a new page.
  EXPECT_EQ(laid.pages[1].lines[0].top, 0.0);
  EXPECT_EQ(laid.pages[1].lines[1].line, 2u);
  // On a sheet's first line there is nothing to break from.
  sheet.picture = QImage();
  sheet.lines[0].newPage = true;
  sheet.lines[1].newPage = false;
  // With the picture gone the first line has nothing before it, and its newPage must not make an
  // empty page.
  EXPECT_EQ(common::LayOutSheet(sheet, 10000, 100).pages.size(), 1u);
}

}  // namespace
