// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include <QLabel>

namespace platform {

QString WithoutAccessKey(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "&&" stands for one "&"; a single one marks the access key.
    if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
    plain += text[i];
  }
  return plain;
}

void NameAfter(QWidget* control, const QLabel* label) {
  control->setAccessibleName(WithoutAccessKey(label->text()).trimmed());
}

}  // namespace platform
