// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QString>
#include <cstddef>
#include <vector>

class QPainter;

namespace common {

// A piece of a line in one look: a candidate struck through, one under test on
// its colour.
struct HandoutRun {
  QString text;
  QColor colour = Qt::black;
  // None when invalid.
  QColor background = QColor();
  bool struck = false;
};

// One line of a handout in "Courier New"; a line too wide for the sheet goes
// on in the next, broken at blanks.
struct HandoutLine {
  std::vector<HandoutRun> runs;
  int pixels = 13;
  bool bold = false;
  bool underline = false;
  // Begins a page of its own, as the solutions of a worksheet do.
  bool newPage = false;
};

HandoutLine PlainLine(const QString& text, int pixels = 13, QColor colour = Qt::black);

// What goes onto paper: a picture as the screen shows it, then lines of text,
// all in screen pixels. The picture stays a bitmap in pixel squares; the text
// is drawn by the painter, so a vector file keeps it sharp.
struct HandoutSheet {
  QImage picture;
  std::vector<HandoutLine> lines;
  // Lines too many to be held, beyond those above, which the note counts too.
  std::size_t leftOut = 0;
  // What the last page says of the lines left out, %1 their number.
  QString more = QStringLiteral("… und %1 weitere Zeilen");
};

// A mark of a picture as its legend names it, shown in the mark's colour.
struct LegendEntry {
  QColor colour;
  QString text;
};

// What a saved picture shows, said under it: what it is and one entry for each mark.
struct HandoutCaption {
  QString what;
  std::vector<LegendEntry> legend;
};

// The sheet with its caption first under the picture: what it shows, the day,
// and the legend.
HandoutSheet Captioned(HandoutSheet sheet, const HandoutCaption& caption, QDate day);

// More lines than the pages of a handout hold; a sheet need not hold more.
inline constexpr std::size_t MostLines = 6000;

// Sheets that hold text are as wide as the main drawing, so that every
// handout comes out at one scale.
inline constexpr int SheetWidth = 550;
// More pages than a lesson can use are not printed; the last says what is left out.
inline constexpr int MostPages = 100;

// The sheet laid out on pages of the given height in screen pixels, at most
// that many pages.
struct SheetPages {
  struct Placed {
    std::size_t line;
    // Where its pieces stand: run, text and left edge; the top of the line.
    struct Piece {
      std::size_t run;
      QString text;
      double x;
    };
    std::vector<Piece> pieces;
    double top;
  };
  struct Page {
    bool picture = false;
    std::vector<Placed> lines;
    // The note of what did not fit, if this is the last page and something did not.
    QString more;
    double moreTop = 0;
    double height = 0;
  };
  double width = 0;
  std::vector<Page> pages;
};

// The sheet's width in screen pixels: its picture's, and that of the drawing where it holds text.
double WidthOf(const HandoutSheet& sheet);
SheetPages LayOutSheet(const HandoutSheet& sheet, double pageHeight, int mostPages);
// A page at the painter's origin, one unit a screen pixel.
void PaintSheetPage(QPainter& painter, const HandoutSheet& sheet, const SheetPages::Page& page);
// The height a one-page picture of a sheet of that width may take: an A4 page within its margins.
double OnePageHeight(double width);

}  // namespace common
