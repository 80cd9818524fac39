// SPDX-License-Identifier: MIT
#include "HandoutSheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "Handout.h"
#include "platform/Fonts.h"

namespace common {

namespace {

// Between the picture and the first line.
constexpr double Gap = 8;
// LayOutSheet measures the note in this size and PaintSheetPage draws it in the same, so the room
// kept for it fits.
constexpr int NotePixels = 13;

QFont LineFont(const HandoutLine& line) {
  QFont font =
      platform::CourierNew({.pixels = line.pixels, .bold = line.bold, .underline = line.underline});
  // Unhinted, so that a line measures the same on the screen, in a file and on paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont NoteFont() {
  return LineFont(PlainLine(QString(), NotePixels));
}

// The words of the runs, each with the blanks after it, in rows no wider than
// the width; a word wider than a row alone is cut in its middle.
std::vector<std::vector<SheetPages::Placed::Piece>> BreakIntoRows(const HandoutLine& line,
                                                                  double width) {
  const QFontMetricsF metrics(LineFont(line));
  // Starts with one row, so a line without text still yields an empty row and takes up its height;
  // the blank line below a caption relies on this.
  std::vector<std::vector<SheetPages::Placed::Piece>> rows(1);
  double x = 0;
  for (std::size_t run = 0; run < line.runs.size(); ++run) {
    const QString& text = line.runs[run].text;
    qsizetype from = 0;
    while (from < text.size()) {
      qsizetype end = from;
      while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
      // The blanks after a word may reach beyond the row's end.
      const double inked = metrics.horizontalAdvance(text.mid(from, end - from));
      while (end < text.size() && text[end] == QLatin1Char(' ')) ++end;
      QString word = text.mid(from, end - from);
      from = end;
      // Only the inked part has to fit: at a width of 550, a word of 60 starting at 500 moves to a
      // new row. A word already at the left edge stays, as a new row would give it no more room.
      if (x > 0 && x + inked > width) {
        rows.emplace_back();
        x = 0;
      }
      if (x == 0 && inked > width) word = metrics.elidedText(word, Qt::ElideMiddle, width);
      std::vector<SheetPages::Placed::Piece>& row = rows.back();
      // Words of the same run in a row merge into one piece that keeps the left edge of its first
      // word, so background and strike-through run on across the blanks.
      if (!row.empty() && row.back().run == run) {
        row.back().text += word;
      } else {
        row.push_back({run, word, x});
      }
      x += metrics.horizontalAdvance(word);
    }
  }
  return rows;
}

}  // namespace

HandoutLine PlainLine(const QString& text, int pixels, QColor colour) {
  return {.runs = {{.text = text, .colour = colour}}, .pixels = pixels};
}

// Takes the sheet by value and returns the changed copy. The added lines also make WidthOf at
// least SheetWidth, even for a narrow picture.
HandoutSheet Captioned(HandoutSheet sheet, const HandoutCaption& caption, QDate day) {
  std::vector<HandoutLine> lines{PlainLine(caption.what + QStringLiteral("; gespeichert am ") +
                                           day.toString(QStringLiteral("dd.MM.yyyy")) +
                                           QLatin1Char('.'))};
  if (!caption.legend.empty()) {
    HandoutLine legend{.runs = {{.text = QStringLiteral("Legende:")}}};
    for (const LegendEntry& entry : caption.legend) {
      // Each entry is two runs, the square in the mark's colour and the text in black. All entries
      // share one line, which breaks at blanks like any other.
      legend.runs.push_back({.text = QStringLiteral("  ■"), .colour = entry.colour});
      legend.runs.push_back({.text = QLatin1Char(' ') + entry.text});
    }
    lines.push_back(legend);
  }
  lines.push_back(PlainLine(QString()));
  sheet.lines.insert(sheet.lines.begin(), lines.begin(), lines.end());
  return sheet;
}

// For a sheet 550 wide this gives about 816.
double OnePageHeight(double width) {
  // 297 mm less two margins of 15 mm, over 210 mm less two.
  return width * 267.0 / 180.0;
}

double WidthOf(const HandoutSheet& sheet) {
  // A picture 300 wide keeps its 300 when alone but gets a sheet of 550 once there are lines. A
  // missing picture counts as 0.
  return sheet.lines.empty() ? sheet.picture.width() : std::max(sheet.picture.width(), SheetWidth);
}

// Fills pages from the top, with y as the top of the next row. Lines are placed row by row, so a
// long line may begin on one page and end on the next. When another page would exceed mostPages,
// the last page is trimmed for the note and the layout stops.
SheetPages LayOutSheet(const HandoutSheet& sheet, double pageHeight, int mostPages) {
  SheetPages laid;
  laid.width = WidthOf(sheet);
  laid.pages.emplace_back();
  const double pictureHeight =
      sheet.picture.isNull() ? 0 : sheet.picture.height() + (sheet.lines.empty() ? 0 : Gap);
  laid.pages.back().picture = !sheet.picture.isNull();
  double y = pictureHeight;
  const double noteHeight = QFontMetricsF(NoteFont()).lineSpacing();
  const auto bottom = [&sheet](const SheetPages::Placed& placed) {
    return placed.top + QFontMetricsF(LineFont(sheet.lines[placed.line])).lineSpacing();
  };
  // Lets endWithNote count correctly when it has to remove every row of the page: the line that
  // began the page is then not wholly shown either.
  std::size_t pageFirstLine = 0;
  // The last page keeps only whole lines before the first not to be shown, and
  // below them the note of the rest.
  const auto endWithNote = [&](std::size_t kept) {
    SheetPages::Page& page = laid.pages.back();
    // Rows go from the bottom until the note fits. With a page of 100 and rows and note of 15
    // each, six rows end at 90 and would push the note to 105, so one row goes. Lowering kept to
    // the removed row's line takes that line's other rows on this page with it.
    while (!page.lines.empty() && (page.lines.back().line >= kept ||
                                   bottom(page.lines.back()) + noteHeight > pageHeight)) {
      kept = std::min(kept, page.lines.back().line);
      page.lines.pop_back();
    }
    kept = page.lines.empty() ? std::min(kept, pageFirstLine) : page.lines.back().line + 1;
    page.moreTop =
        page.lines.empty() ? (page.picture ? pictureHeight : 0) : bottom(page.lines.back());
    // Counts whole lines, not rows: of 120 lines with 100 kept and 30 more never held, the note
    // says 50.
    page.more = sheet.more.arg(static_cast<qulonglong>(sheet.lines.size() - kept + sheet.leftOut));
    page.height = page.moreTop + noteHeight;
  };
  for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
    const double height = QFontMetricsF(LineFont(sheet.lines[i])).lineSpacing();
    // At the top of a fresh page no break is needed and would leave an empty page. A picture above
    // makes y positive, so there the line does move on.
    bool pageBreak = sheet.lines[i].newPage && y > 0;
    for (auto& pieces : BreakIntoRows(sheet.lines[i], laid.width)) {
      // A row that does not fit is still placed when the page has no lines yet, since a row taller
      // than a page would fit nowhere else.
      if (pageBreak || (y + height > pageHeight && !laid.pages.back().lines.empty())) {
        // Only the first row of the line forces a break; its further rows follow on the same page.
        pageBreak = false;
        if (static_cast<int>(laid.pages.size()) == mostPages) {
          endWithNote(i);
          return laid;
        }
        laid.pages.back().height = y;
        laid.pages.emplace_back();
        pageFirstLine = i;
        y = 0;
      }
      laid.pages.back().lines.push_back({i, std::move(pieces), y});
      y += height;
    }
  }
  laid.pages.back().height = y;
  // Lines the sheet never held still need the note, even though all held ones found room; rows are
  // removed only as far as the note needs space.
  if (sheet.leftOut > 0) endWithNote(sheet.lines.size());
  return laid;
}

void PaintSheetPage(QPainter& painter, const HandoutSheet& sheet, const SheetPages::Page& page) {
  if (page.picture) {
    // The enlarged image is drawn into the picture's size in screen pixels. At a painter scale of
    // 4, a picture 550 wide has 2200 pixels for 2200 dots, so its squares stay sharp.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(sheet.picture.size())),
                      HandoutImage(sheet.picture));
  }
  for (const SheetPages::Placed& placed : page.lines) {
    const HandoutLine& line = sheet.lines[placed.line];
    const QFont font = LineFont(line);
    const QFontMetricsF metrics(font);
    for (const SheetPages::Placed::Piece& piece : placed.pieces) {
      const HandoutRun& run = line.runs[piece.run];
      QFont runFont = font;
      runFont.setStrikeOut(run.struck);
      // The background is filled before the text is drawn, or it would cover the letters.
      if (run.background.isValid()) {
        painter.fillRect(QRectF(piece.x, placed.top, metrics.horizontalAdvance(piece.text),
                                metrics.lineSpacing()),
                         run.background);
      }
      painter.setFont(runFont);
      painter.setPen(run.colour);
      // drawText takes the baseline, so the ascent is added to the top of the line.
      painter.drawText(QPointF(piece.x, placed.top + metrics.ascent()), piece.text);
    }
  }
  // The text is set only by endWithNote, so pages that leave nothing out skip this.
  if (!page.more.isEmpty()) {
    const QFont font = NoteFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, page.moreTop + QFontMetricsF(font).ascent()), page.more);
  }
}

}  // namespace common
