// SPDX-License-Identifier: MIT
#include "Labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace platform {

QLabel* MakeLabel(const QString& text, QWidget* parent, FontSpec font) {
  auto* label = new QLabel(text, parent);
  label->setFont(CourierNew(font));
  return label;
}

QString ElidedAtWord(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const QString ellipsis = QStringLiteral("…");
  for (qsizetype end = text.size() - 1; end > 0; --end) {
    if (text[end] != u' ' && text[end - 1] != u'-') continue;
    const QString cut = text.left(end).trimmed() + ellipsis;
    if (metrics.horizontalAdvance(cut) <= width) return cut;
  }
  return ellipsis;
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
