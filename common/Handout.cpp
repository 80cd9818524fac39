// SPDX-License-Identifier: MIT
#include "Handout.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>

#include "platform/FileIo.h"
#include "platform/SaveReasons.h"
#include "platform/TextCodec.h"

namespace common {

namespace {

// Turns a sheet into a PNG, SVG or PDF, or into printed pages, and runs the save and print dialogs
// around that. PNG and SVG hold a single page sized to its content, while both PDF writers and the
// printer share PaintOnPages, which scales the sheet to the paper and breaks it into pages. Files
// are first painted into a memory buffer and then handed to SaveHandoutBytes, so a failed painting
// leaves no file begun. Failures travel up as an optional message, which the two functions with
// dialogs show.
constexpr const char* FailureCaption = "Cliquen-Problem: Fehler";

// The file is written only once the whole picture is painted into memory.
std::optional<std::string> SaveHandoutBytes(const std::optional<std::string>& bytes,
                                            const std::string& fileName) {
  // This reason stands when there are no bytes, since SaveFile is then not called; otherwise
  // SaveFile gets the string to put its own reason in.
  std::string error = "Das Bild lässt sich nicht zeichnen.";
  if (bytes && platform::SaveFile(fileName, *bytes, &error)) return std::nullopt;
  return platform::SaveFailedMessage(fileName, error);
}

// What the print dialog's "print to file" asks for: the pages as the printer
// would lay them out, as a PDF.
bool WritePrinterPdf(const HandoutSheet& sheet, const QPrinter& printer, QIODevice& file);

// Page after page from the top, as wide as a page, never larger than at the
// handout's scale.
bool PaintOnPages(QPainter& painter, QPagedPaintDevice& device, const HandoutSheet& sheet,
                  int dotsPerInch) {
  const QRect page = painter.viewport();
  // Dots per screen pixel at the handout's size: 4 at 300 dots per inch, 8 at 600.
  const double natural = static_cast<double>(HandoutScale) * dotsPerInch / HandoutDotsPerInch;
  // The smaller scale wins. An A4 page within margins of 15 mm is about 2126 dots wide at 300 dots
  // per inch, so a sheet of 550 is drawn at about 3.87 instead of 4. The lower bound of 1.0 keeps
  // an empty sheet of width 0 from dividing by zero.
  const double scale = std::min(natural, page.width() / std::max(WidthOf(sheet), 1.0));
  // The layout counts in screen pixels, so the page's height in dots is divided by the scale.
  const SheetPages laid = LayOutSheet(sheet, page.height() / scale, MostPages);
  for (std::size_t i = 0; i < laid.pages.size(); ++i) {
    // The first page is there once the painter has begun; only later ones are asked for, and a
    // refusal ends the painting.
    if (i > 0 && !device.newPage()) return false;
    // Without the save and restore the scales would multiply from page to page.
    painter.save();
    painter.scale(scale, scale);
    PaintSheetPage(painter, sheet, laid.pages[i]);
    painter.restore();
  }
  return true;
}

bool WritePdf(const HandoutSheet& sheet, QIODevice& file) {
  QPdfWriter writer(&file);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(HandoutDotsPerInch);
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setCreator(QStringLiteral("Cliquen-Problem"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const bool painted = PaintOnPages(painter, writer, sheet, HandoutDotsPerInch);
  // end() stands first so that it runs even when painting failed; the other order would skip it.
  return painter.end() && painted;
}

// Takes paper, orientation, margins and resolution from the printer, so the choices made in the
// print dialog hold for the PDF too.
bool WritePrinterPdf(const HandoutSheet& sheet, const QPrinter& printer, QIODevice& file) {
  QPdfWriter writer(&file);
  writer.setPageLayout(printer.pageLayout());
  writer.setResolution(printer.resolution());
  writer.setCreator(QStringLiteral("Cliquen-Problem"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const bool painted = PaintOnPages(painter, writer, sheet, printer.resolution());
  return painter.end() && painted;
}

// One page, at the handout's scale, as large as its content.
SheetPages::Page OnePage(const HandoutSheet& sheet, QSize& dots) {
  // With a limit of one page, whatever does not fit is counted in the note at its foot.
  // LayOutSheet returns at least one page, even for an empty sheet, so pages[0] exists.
  SheetPages laid = LayOutSheet(sheet, OnePageHeight(WidthOf(sheet)), 1);
  // Rounded up so that a part of a dot at the edge is not cut off: a height of 100.3 gives 401.2
  // and thus 402 dots.
  dots = QSize(qCeil(laid.width * HandoutScale), qCeil(laid.pages[0].height * HandoutScale));
  return laid.pages[0];
}

bool WriteSvg(const HandoutSheet& sheet, QIODevice& file) {
  QSize dots;
  const SheetPages::Page page = OnePage(sheet, dots);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(dots);
  // The view box equals the size in dots, so one painter unit is one dot and the scale below works
  // as it does for the PNG.
  generator.setViewBox(QRect(QPoint(0, 0), dots));
  generator.setResolution(HandoutDotsPerInch);
  generator.setTitle(QStringLiteral("Cliquen-Problem"));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  painter.scale(HandoutScale, HandoutScale);
  PaintSheetPage(painter, sheet, page);
  return painter.end();
}

bool WritePng(const HandoutSheet& sheet, QIODevice& file) {
  QSize dots;
  const SheetPages::Page page = OnePage(sheet, dots);
  QImage image(dots, QImage::Format_RGB32);
  // A new image has undefined pixels, and PaintSheetPage paints no ground of its own.
  image.fill(Qt::white);
  // An inch is 0.0254 m, so 300 dots per inch are 11811 per metre; the file carries this, so
  // programs that heed it show the picture at its intended size.
  const int dotsPerMetre = qRound(HandoutDotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  painter.scale(HandoutScale, HandoutScale);
  PaintSheetPage(painter, sheet, page);
  // Painting must be over before the image is encoded.
  painter.end();
  return image.save(&file, "PNG");
}

}  // namespace

// The fast transformation repeats pixels without blending, so each one becomes a block of 4 x 4 in
// its own colour.
QImage HandoutImage(const QImage& shown) {
  QImage image =
      shown.scaled(shown.size() * HandoutScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int dotsPerMetre = qRound(HandoutDotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

std::optional<std::string> HandoutBytes(const HandoutSheet& sheet, HandoutFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool painted = format == HandoutFormat::Svg   ? WriteSvg(sheet, buffer)
                       : format == HandoutFormat::Pdf ? WritePdf(sheet, buffer)
                                                      : WritePng(sheet, buffer);
  if (!painted) return std::nullopt;
  return bytes.toStdString();
}

std::optional<std::string> SaveHandout(const HandoutSheet& sheet, std::string fileName) {
  const HandoutFormat format = NameEndsWith(fileName, ".svg")   ? HandoutFormat::Svg
                               : NameEndsWith(fileName, ".pdf") ? HandoutFormat::Pdf
                                                                : HandoutFormat::Png;
  // Png is also the fallback for unknown endings, so the name is tested again: "bild" becomes
  // "bild.png" and "bild.bmp" becomes "bild.bmp.png", while "bild.PNG" stays as it is.
  if (format == HandoutFormat::Png && !NameEndsWith(fileName, ".png")) fileName += ".png";
  return SaveHandoutBytes(HandoutBytes(sheet, format), fileName);
}

// Pages go straight to the printer without a buffer; the painter ends the job when it goes out of
// scope.
void PrintHandout(QPrinter& printer, const HandoutSheet& sheet) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  PaintOnPages(painter, printer, sheet, printer.resolution());
}

void SaveHandoutAsChosen(const HandoutSheet& sheet, platform::Dialogs& dialogs,
                         platform::FileDialog& dialog) {
  const std::optional<std::string> name = dialogs.Execute(dialog);
  // No name means the user cancelled, which is not a failure and brings no message.
  if (!name) return;
  if (const std::optional<std::string> failure = SaveHandout(sheet, *name)) {
    dialogs.Message(*failure, FailureCaption);
  }
}

void PrintAsChosen(const HandoutSheet& sheet, WindowDialogs& dialogs, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!dialogs.AskPrinter(printer, parent)) return;
  // An empty file name means real paper; a name means that the user chose to print into a file.
  if (printer.outputFileName().isEmpty()) {
    PrintHandout(printer, sheet);
    return;
  }
  // Into a file the pages go as every file goes, never by the printer's own writing.
  const std::string fileName = platform::FromQString(printer.outputFileName());
  // The name has to be copied before this line clears it. From here on the printer only supplies
  // layout and resolution.
  printer.setOutputFileName(QString());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const std::optional<std::string> pdf =
      WritePrinterPdf(sheet, printer, buffer) ? std::optional(bytes.toStdString()) : std::nullopt;
  if (const std::optional<std::string> failure = SaveHandoutBytes(pdf, fileName)) {
    dialogs.Message(*failure, FailureCaption);
  }
}

// The length is compared first because the subtraction would wrap around for a name shorter than
// the ending.
bool NameEndsWith(const std::string& name, const std::string& ending) {
  return name.size() >= ending.size() &&
         QString::fromStdString(name.substr(name.size() - ending.size()))
                 .compare(QString::fromStdString(ending), Qt::CaseInsensitive) == 0;
}

platform::FileDialog HandoutDialog() {
  return {platform::FileDialog::Kind::Save, "HandoutDialog", "PNG, SVG oder PDF|*.png *.svg *.pdf",
          ""};
}

}  // namespace common
