// SPDX-License-Identifier: MIT
#include "Announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QStringList>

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
  // A window that is not shown has nothing to say, and nothing is nothing.
  if (text.isEmpty() || !window()->isVisible()) return;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void Announcer::SayShown(std::initializer_list<const QLabel*> labels) {
  QStringList shown;
  for (const QLabel* label : labels) {
    QString text = label->text().trimmed();
    if (text.isEmpty()) continue;
    // A screen reader pauses at the end of a sentence; a line without one would run on.
    if (!QStringLiteral(".!?…").contains(text.back())) text += QLatin1Char('.');
    shown << text;
  }
  Say(shown.join(QLatin1Char(' ')));
}

}  // namespace platform
