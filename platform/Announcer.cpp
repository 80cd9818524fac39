// SPDX-License-Identifier: MIT
#include "Announcer.h"

#include <QAccessible>

#include "Accessible.h"

namespace platform {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  GiveRole(this, QAccessible::Notification);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
}

void Announcer::Say(const QString& text) {
  setAccessibleName(text);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace platform
