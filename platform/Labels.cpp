// SPDX-License-Identifier: MIT
#include "Labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "Contrast.h"
#include "QtColour.h"

namespace platform {

QLabel* MakeLabel(const QString& text, QWidget* parent, FontSpec font) {
  auto* label = new QLabel(text, parent);
  label->setFont(CourierNew(font));
  return label;
}

namespace {

constexpr const char* WholeTextProperty = "wholeText";

// Where a row of the text may end: at a blank and after a "-", so a clique
// text is cut between members. Every character is a pixel wide at least, so no
// longer start can fit; a text of megabytes is looked at no further than that.
std::vector<qsizetype> WordEnds(const QString& start) {
  std::vector<qsizetype> ends;
  for (qsizetype end = 1; end < start.size(); ++end) {
    if (start[end] == u' ' || start[end - 1] == u'-') ends.push_back(end);
  }
  return ends;
}

// The longest start of the text up to a word end that fits, as fits(end) says;
// a longer start is never narrower, so it is found by halving.
std::optional<qsizetype> LastFittingEnd(const QString& start,
                                        const std::function<bool(qsizetype)>& fits) {
  const std::vector<qsizetype> ends = WordEnds(start);
  const auto fitting = std::partition_point(ends.begin(), ends.end(), fits);
  if (fitting == ends.begin()) return std::nullopt;
  return *(fitting - 1);
}

bool FitsWhole(const QString& text, const QFontMetrics& metrics, int width) {
  return text.size() <= std::max(width, 0) + 1 && metrics.horizontalAdvance(text) <= width;
}

}  // namespace

QString ElidedAtWord(const QString& text, const QFontMetrics& metrics, int width) {
  if (FitsWhole(text, metrics, width)) return text;
  const QString start = text.left(std::max(width, 0) + 1);
  const QString ellipsis = QStringLiteral("…");
  const auto cut = [&](qsizetype end) { return start.left(end).trimmed() + ellipsis; };
  const std::optional<qsizetype> end = LastFittingEnd(
      start, [&](qsizetype end) { return metrics.horizontalAdvance(cut(end)) <= width; });
  return end ? cut(*end) : ellipsis;
}

WrappedText WrappedAtWord(const QString& text, const QFontMetrics& metrics, int width) {
  if (FitsWhole(text, metrics, width)) return {text, true};
  const QString start = text.left(std::max(width, 0) + 1);
  const std::optional<qsizetype> end = LastFittingEnd(start, [&](qsizetype end) {
    return metrics.horizontalAdvance(start.left(end).trimmed()) <= width;
  });
  if (!end) return {ElidedAtWord(text, metrics, width), false};
  const QString rest = text.mid(*end).trimmed();
  const QString second = ElidedAtWord(rest, metrics, width);
  return {start.left(*end).trimmed() + u'\n' + second, second == rest};
}

void SetElidedText(QLabel* label, const QString& text) {
  const QString shown = ElidedAtWord(text, label->fontMetrics(), label->width());
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : text);
}

void SetWrappedText(QLabel* label, const QString& text) {
  const WrappedText shown = WrappedAtWord(text, label->fontMetrics(), label->width());
  label->setText(shown.text);
  label->setToolTip(shown.whole ? QString() : text);
  // Its rows' break is no part of the text a handout prints.
  label->setProperty(WholeTextProperty, text);
}

QString FullText(const QLabel* label) {
  if (const QVariant whole = label->property(WholeTextProperty); whole.isValid()) {
    return whole.toString();
  }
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
