// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace platform {

namespace {

// Helps screen readers and keyboard users by setting accessible names, roles and tab order on Qt
// widgets. GiveRole stores a role as a dynamic property under this name, and the factory it
// installs reads the property back when Qt asks for the widget's interface.
const char* const GivenRole = "platformAccessibleRole";

QAccessibleInterface* GivenRoleInterface(const QString&, QObject* object) {
  const QVariant role = object->property(GivenRole);
  // Returning null leaves widgets without a given role to Qt's other factories.
  if (!role.isValid() || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

QString WithoutAccessKey(const QString& text) {
  QString plain;
  // The character after an "&" is copied unseen, so "A && &B" becomes "A & B"; a lone "&" at the
  // end is dropped.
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

void GiveRole(QWidget* widget, QAccessible::Role role) {
  // The static initialiser installs the factory once, on the first call.
  static const bool installed = (QAccessible::installFactory(GivenRoleInterface), true);
  (void)installed;
  widget->setProperty(GivenRole, static_cast<int>(role));
}

void TabInOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace platform
