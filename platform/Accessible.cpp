// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include <QLabel>
#include <QWidget>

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

void TabInOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace platform
