// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include <QLabel>

namespace platform {

void NameAfter(QWidget* control, const QLabel* label) {
  control->setAccessibleName(label->text().trimmed());
}

}  // namespace platform
