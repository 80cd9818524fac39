// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace klikan {

// One menu that the given controls open with the right mouse button or the
// menu key; the menu key opens it anywhere else in the window too, over the
// first control.
class ContextMenu : public QObject {
  Q_OBJECT

 public:
  ContextMenu(QWidget& window, std::initializer_list<QWidget*> controls);

  // An entry whose text names no access key gets the first letter no entry before it uses;
  // a shortcut triggers it anywhere in the window, the menu closed.
  void AddEntry(const QString& text, std::function<void()> action, QKeySequence shortcut = {});
  // An entry made elsewhere, given an access key the same way.
  void AddAction(QAction* action);
  QMenu& Menu() { return *menu_; }

 signals:
  // Just before the menu opens over a control: the place within it that the
  // pointer chose, none when the menu key opened it.
  void Opening(QWidget* control, std::optional<QPoint> place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenAt(QWidget& control, QPoint place, bool byKey);
  QString WithAccessKey(const QString& text);

  QWidget& window_;
  QWidget* first_;
  QMenu* menu_;
  QSet<QChar> usedKeys_;
};

}  // namespace klikan
