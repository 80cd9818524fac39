// SPDX-License-Identifier: MIT
#include "Handout.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>

#include "platform/TextCodec.h"

namespace common {

namespace {

// Turns a sheet into a PNG, SVG or PDF file or into printed pages. SaveHandout picks the writer by
// the name's ending; PDF and printer share PaintOnPages, which spreads the sheet over several
// pages, while SVG and PNG share OnePage, which sizes the picture to its content. All of them lay
// the sheet out in screen pixels and scale the painter before PaintSheetPage draws. The overloads
// for a bare picture wrap it in a sheet without lines and take the same path.
constexpr const char* FailureCaption = "Cliquen-Problem: Fehler";

// Page after page from the top, as wide as a page, never larger than at the
// handout's scale.
bool PaintOnPages(QPainter& painter, QPagedPaintDevice& device, const HandoutSheet& sheet,
                  int dotsPerInch) {
  const QRect page = painter.viewport();
  // The scale grows with the device's resolution, so the size on paper stays equal: 4 at 300 dots
  // per inch, 16 at 1200.
  const double natural = static_cast<double>(HandoutScale) * dotsPerInch / HandoutDotsPerInch;
  // A sheet too wide for the page is shrunk: 600 units on 2100 dots give 3.5 instead of 4. The
  // lower bound of 1.0 avoids a division by zero for an empty picture.
  const double scale = std::min(natural, page.width() / std::max(WidthOf(sheet), 1.0));
  // The layout counts in sheet units, so the page height in dots is divided by the scale.
  const SheetPages laid = LayOutSheet(sheet, page.height() / scale, MostPages);
  for (std::size_t i = 0; i < laid.pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    // Without save and restore the scales would multiply from page to page, 4 on the first and 16
    // on the second.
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
  // Must be the same resolution as the one handed to PaintOnPages below, or the scale would not
  // fit the page.
  writer.setResolution(HandoutDotsPerInch);
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setCreator(QStringLiteral("Cliquen-Problem"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const bool painted = PaintOnPages(painter, writer, sheet, HandoutDotsPerInch);
  // The painter is ended first, so that the document is finished even when a page failed.
  return painter.end() && painted;
}

// One page, at the handout's scale, as large as its content.
SheetPages::Page OnePage(const HandoutSheet& sheet, QSize& dots) {
  SheetPages laid = LayOutSheet(sheet, OnePageHeight(WidthOf(sheet)), 1);
  // Rounded up so that a fraction of a dot at the edge is not cut off: a height of 411.3 becomes
  // 1645.2 and then 1646 dots.
  dots = QSize(qCeil(laid.width * HandoutScale), qCeil(laid.pages[0].height * HandoutScale));
  return laid.pages[0];
}

bool WriteSvg(const HandoutSheet& sheet, QIODevice& file) {
  QSize dots;
  const SheetPages::Page page = OnePage(sheet, dots);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(dots);
  // With a view box equal to the size, one drawing unit is one dot, and the scale below works as
  // it does for PNG.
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
  // A new QImage holds undefined pixels, so the paper colour has to be filled in before painting.
  image.fill(Qt::white);
  // QImage wants dots per metre: 300 / 0.0254 is rounded to 11811.
  const int dotsPerMetre = qRound(HandoutDotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  painter.scale(HandoutScale, HandoutScale);
  PaintSheetPage(painter, sheet, page);
  painter.end();
  return image.save(&file, "PNG");
}

}  // namespace

QImage HandoutImage(const QImage& shown) {
  // Fast transformation repeats pixels without blending, so each becomes a block of 4 by 4.
  QImage image =
      shown.scaled(shown.size() * HandoutScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int dotsPerMetre = qRound(HandoutDotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

std::optional<std::string> SaveHandout(const HandoutSheet& sheet, std::string fileName) {
  const bool svg = NameEndsWith(fileName, ".svg");
  const bool pdf = NameEndsWith(fileName, ".pdf");
  // Another ending is kept and extended: "graph.jpg" becomes "graph.jpg.png". A failure message
  // then shows the extended name.
  if (!svg && !pdf && !NameEndsWith(fileName, ".png")) fileName += ".png";
  const QString name = platform::ToQString(fileName);
  // Written whole or not at all: an earlier file of that name stays until the new one is complete.
  QSaveFile file(name);
  // The order counts: commit is reached only after the writer succeeded, and without it QSaveFile
  // discards what was written.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       (svg   ? WriteSvg(sheet, file)
                        : pdf ? WritePdf(sheet, file)
                              : WritePng(sheet, file)) &&
                       file.commit();
  if (written) return std::nullopt;
  return "Das Bild konnte nicht gespeichert werden:\n" + fileName;
}

std::optional<std::string> SaveHandout(const QImage& shown, std::string fileName) {
  return SaveHandout(HandoutSheet{shown, {}}, std::move(fileName));
}

void PrintHandout(QPrinter& printer, const HandoutSheet& sheet) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  PaintOnPages(painter, printer, sheet, printer.resolution());
}

void PrintHandout(QPrinter& printer, const QImage& shown) {
  PrintHandout(printer, HandoutSheet{shown, {}});
}

void SaveHandoutAsChosen(const HandoutSheet& sheet, platform::Dialogs& dialogs,
                         platform::FileDialog& dialog) {
  const std::optional<std::string> name = dialogs.Execute(dialog);
  if (!name) return;
  if (const std::optional<std::string> failure = SaveHandout(sheet, *name)) {
    dialogs.Message(*failure, FailureCaption);
  }
}

void SaveHandoutAsChosen(const QImage& shown, platform::Dialogs& dialogs,
                         platform::FileDialog& dialog) {
  SaveHandoutAsChosen(HandoutSheet{shown, {}}, dialogs, dialog);
}

bool AskInPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void PrintAsChosen(const HandoutSheet& sheet, const AskPrinter& ask, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  // Set before asking, so that the print dialog starts with A4 and the user can still change it.
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (ask(printer, parent)) PrintHandout(printer, sheet);
}

void PrintAsChosen(const QImage& shown, const AskPrinter& ask, QWidget* parent) {
  PrintAsChosen(HandoutSheet{shown, {}}, ask, parent);
}

bool NameEndsWith(const std::string& name, const std::string& ending) {
  // The length is compared first, because the unsigned subtraction would wrap around for a name
  // shorter than the ending and substr would throw.
  return name.size() >= ending.size() &&
         QString::fromStdString(name.substr(name.size() - ending.size()))
                 .compare(QString::fromStdString(ending), Qt::CaseInsensitive) == 0;
}

platform::FileDialog HandoutDialog() {
  return {platform::FileDialog::Kind::Save, "HandoutDialog", "PNG, SVG oder PDF|*.png *.svg *.pdf",
          ""};
}

}  // namespace common
