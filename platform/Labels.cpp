// SPDX-License-Identifier: MIT
#include "Labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace platform {

QLabel* MakeLabel(const QString& text, QWidget* parent, FontSpec font) {
  auto* label = new QLabel(text, parent);
  label->setFont(CourierNew(font));
  return label;
}

QString ElidedAtWord(const QString& text, const QFontMetrics& metrics, int width) {
  // Every character is a pixel wide at least, so no longer start can fit; a
  // text of megabytes is measured no further than that.
  const QString start = text.left(std::max(width, 0) + 1);
  if (start.size() == text.size() && metrics.horizontalAdvance(text) <= width) return text;
  const QString ellipsis = QStringLiteral("…");
  const auto cut = [&](qsizetype end) { return start.left(end).trimmed() + ellipsis; };
  std::vector<qsizetype> ends;
  for (qsizetype end = 1; end < start.size(); ++end) {
    if (start[end] == u' ' || start[end - 1] == u'-') ends.push_back(end);
  }
  // A longer cut is never narrower: the last one that fits is found by halving.
  const auto fitting = std::partition_point(ends.begin(), ends.end(), [&](qsizetype end) {
    return metrics.horizontalAdvance(cut(end)) <= width;
  });
  return fitting == ends.begin() ? ellipsis : cut(*(fitting - 1));
}

void SetElidedText(QLabel* label, const QString& text) {
  const QString shown = ElidedAtWord(text, label->fontMetrics(), label->width());
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : text);
}

QString FullText(const QLabel* label) {
  return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

QLineEdit* MakeDisplay(const QString& text, QWidget* parent, FontSpec font) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFont(CourierNew(font));
  edit->setEnabled(false);
  return edit;
}

}  // namespace platform
