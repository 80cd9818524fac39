// SPDX-License-Identifier: MIT
#include "Handout.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "platform/TextCodec.h"

namespace common {

namespace {

constexpr const char* FailureCaption = "Cliquen-Problem: Fehler";

bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() &&
         QString::fromStdString(text.substr(text.size() - ending.size()))
                 .compare(QString::fromStdString(ending), Qt::CaseInsensitive) == 0;
}

// The picture at the top of the painter's page, as wide as the page, never
// wider than at the handout's resolution.
void PaintOnPage(QPainter& painter, const QImage& image, int dotsPerInch) {
  const QRect page = painter.viewport();
  const double natural = static_cast<double>(dotsPerInch) / HandoutDotsPerInch;
  const double scale = std::min(natural, static_cast<double>(page.width()) / image.width());
  painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
}

bool WritePdf(const QImage& image, QIODevice& file) {
  QPdfWriter writer(&file);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(HandoutDotsPerInch);
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setCreator(QStringLiteral("Cliquen-Problem"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  PaintOnPage(painter, image, HandoutDotsPerInch);
  return painter.end();
}

bool WriteSvg(const QImage& image, QIODevice& file) {
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(image.size());
  generator.setViewBox(QRect(QPoint(0, 0), image.size()));
  generator.setResolution(HandoutDotsPerInch);
  generator.setTitle(QStringLiteral("Cliquen-Problem"));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  painter.drawImage(0, 0, image);
  return painter.end();
}

}  // namespace

QImage HandoutImage(const QImage& shown) {
  QImage image =
      shown.scaled(shown.size() * HandoutScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int dotsPerMetre = qRound(HandoutDotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

std::optional<std::string> SaveHandout(const QImage& shown, std::string fileName) {
  const bool svg = EndsWith(fileName, ".svg");
  const bool pdf = EndsWith(fileName, ".pdf");
  if (!svg && !pdf && !EndsWith(fileName, ".png")) fileName += ".png";
  const QString name = platform::ToQString(fileName);
  const QImage image = HandoutImage(shown);
  // Written whole or not at all: an earlier file of that name stays until the new one is complete.
  QSaveFile file(name);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       (svg   ? WriteSvg(image, file)
                        : pdf ? WritePdf(image, file)
                              : image.save(&file, "PNG")) &&
                       file.commit();
  if (written) return std::nullopt;
  return "Das Bild konnte nicht gespeichert werden:\n" + fileName;
}

void PrintHandout(QPrinter& printer, const QImage& shown) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  PaintOnPage(painter, HandoutImage(shown), printer.resolution());
}

void SaveHandoutAsChosen(const QImage& shown, platform::Dialogs& dialogs,
                         platform::FileDialog& dialog) {
  const std::optional<std::string> name = dialogs.Execute(dialog);
  if (!name) return;
  if (const std::optional<std::string> failure = SaveHandout(shown, *name)) {
    dialogs.Message(*failure, FailureCaption);
  }
}

bool AskInPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void PrintAsChosen(const QImage& shown, const AskPrinter& ask, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (ask(printer, parent)) PrintHandout(printer, shown);
}

platform::FileDialog HandoutDialog() {
  return {platform::FileDialog::Kind::Save, "HandoutDialog", "PNG, SVG oder PDF|*.png *.svg *.pdf",
          ""};
}

}  // namespace common
