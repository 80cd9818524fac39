// SPDX-License-Identifier: MIT
#include "MenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// Turns a key press into a context menu request. The filter watches the window itself, compares
// key and modifiers exactly, and sends the request to the focused control.
bool IsMenuKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// Sees the key only when no control of the window took it.
class MenuKeyFilter : public QObject {
 public:
  explicit MenuKeyFilter(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress ||
        !IsMenuKey(*static_cast<QKeyEvent*>(event))) {
      return QObject::eventFilter(watched, event);
    }
    // Without a focus widget the window itself gets the request.
    QWidget* control = window_->focusWidget() != nullptr ? window_->focusWidget() : window_;
    const QPoint place = control->rect().center();
    // A keyboard request has no mouse position, so the control's middle serves, given both in its
    // own and in screen coordinates.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, control->mapToGlobal(place));
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(control, &request);
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

void OpenContextMenusByKey(QWidget* window) {
  window->installEventFilter(new MenuKeyFilter(window));
}

}  // namespace platform
