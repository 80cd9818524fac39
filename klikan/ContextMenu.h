// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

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

  void AddEntry(const QString& text, std::function<void()> action);
  QMenu& Menu() { return *menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenAt(QWidget& control, QPoint place);

  QWidget& window_;
  QWidget* first_;
  QMenu* menu_;
};

}  // namespace klikan
