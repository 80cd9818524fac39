// SPDX-License-Identifier: MIT
#include "ContextMenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include "platform/MenuKey.h"

namespace klikan {

// Gives several controls one shared context menu. Requests from the controls arrive by signal, the
// window's keyboard requests through the event filter, and both end in OpenAt, which emits Opening
// before the menu pops up so that listeners can still adjust it. New entries pass through
// WithAccessKey, which collects the letters taken in usedKeys_, so the order of adding decides
// which entry gets which letter. The controls must not be an empty list, since its first element
// is read.
ContextMenu::ContextMenu(QWidget& window, std::initializer_list<QWidget*> controls)
    : QObject(&window), window_(window), first_(*controls.begin()), menu_(new QMenu(&window)) {
  for (QWidget* control : controls) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, control](QPoint place) { OpenAt(*control, place, false); });
  }
  window_.installEventFilter(this);
  platform::OpenContextMenusByKey(&window_);
}

void ContextMenu::AddEntry(const QString& text, std::function<void()> action,
                           QKeySequence shortcut) {
  QAction* entry = menu_->addAction(WithAccessKey(text));
  connect(entry, &QAction::triggered, this, std::move(action));
  if (shortcut.isEmpty()) return;
  entry->setShortcut(shortcut);
  // A menu's actions answer their keys only while it is open; the window's answer always.
  window_.addAction(entry);
}

void ContextMenu::AddAction(QAction* action) {
  action->setText(WithAccessKey(action->text()));
  menu_->addAction(action);
}

QString ContextMenu::WithAccessKey(const QString& text) {
  if (text.contains(QLatin1Char('&'))) {
    const qsizetype key = text.indexOf(QLatin1Char('&')) + 1;
    // A "&" at the very end has no letter after it and reserves nothing.
    if (key < text.size()) usedKeys_.insert(text[key].toLower());
    return text;
  }
  // With o already taken, "Open" becomes "O&pen". If no letter is free, the text comes back
  // without an access key.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar key = text[i].toLower();
    if (!key.isLetter() || usedKeys_.contains(key)) continue;
    usedKeys_.insert(key);
    return QString(text).insert(i, QLatin1Char('&'));
  }
  return text;
}

void ContextMenu::OpenAt(QWidget& control, QPoint place, bool byKey) {
  emit Opening(&control, byKey ? std::nullopt : std::optional<QPoint>(place));
  // A scrolling list reports the place within its viewport.
  const auto* area = qobject_cast<QAbstractScrollArea*>(&control);
  QWidget& origin = area != nullptr ? *area->viewport() : control;
  menu_->popup(origin.mapToGlobal(place));
}

bool ContextMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    OpenAt(*first_, first_->rect().center(), true);
    // Handled here, so the window does not process the key's request a second time.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace klikan
