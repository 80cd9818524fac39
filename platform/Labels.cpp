// SPDX-License-Identifier: MIT
#include "Labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <vector>

#include "Contrast.h"
#include "QtColour.h"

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
  // Still grey as a disabled field, but dark enough to read what it shows.
  QPalette palette = edit->palette();
  palette.setColor(
      QPalette::Disabled, QPalette::Text,
      ToQColor(ReadableShade(FromQColor(palette.color(QPalette::Disabled, QPalette::Text)),
                             FromQColor(palette.color(QPalette::Disabled, QPalette::Base)),
                             TextContrast)));
  edit->setPalette(palette);
  return edit;
}

}  // namespace platform
