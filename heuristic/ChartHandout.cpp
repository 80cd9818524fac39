// SPDX-License-Identifier: MIT
#include "ChartHandout.h"

#include <QLabel>

#include "VisitChartBox.h"
#include "platform/Colours.h"
#include "platform/GermanNumbers.h"
#include "platform/QtColour.h"

namespace heuristic {

// Gathers what a handout of the visit chart needs: ChartSheet takes the image and the legend texts
// from the widgets, while ChartCaption builds title and colour key from plain values. Each decides
// separately whether expected values appear, so expectedShown has to agree with the note's
// visibility.
common::HandoutSheet ChartSheet(const VisitChartBox& chart, const QLabel& legend,
                                const QLabel& expectedNote) {
  common::HandoutSheet sheet{chart.ChartImage(), {common::PlainLine(legend.text(), 15)}};
  // In Qt, isHidden tells whether the label itself was hidden; isVisible would also be false while
  // its window is not shown.
  if (!expectedNote.isHidden()) {
    sheet.lines.push_back(common::PlainLine(expectedNote.text(), 15,
                                            expectedNote.palette().color(QPalette::WindowText)));
  }
  return sheet;
}

common::HandoutCaption ChartCaption(std::int32_t steps, std::size_t nodes, bool expectedShown) {
  // The cast needs steps to be non-negative, since -1 would become a huge unsigned number.
  common::HandoutCaption caption{
      QStringLiteral("Graphen-Heuristik: %1 Iterationen über %2 Knoten")
          .arg(QString::fromStdString(platform::GroupedNumber(static_cast<std::uint64_t>(steps))))
          .arg(nodes),
      {{platform::ToQColor(platform::clSilver), QStringLiteral("Besuche eines Knotens")},
       {platform::ToQColor(platform::clAqua), QStringLiteral("am häufigsten besucht")}}};
  if (expectedShown) {
    caption.legend.push_back(
        {platform::ToQColor(platform::clRed), QStringLiteral("Erwartungswert")});
  }
  return caption;
}

}  // namespace heuristic
