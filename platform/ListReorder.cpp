// SPDX-License-Identifier: MIT
#include "ListReorder.h"

#include <QKeyEvent>
#include <QListWidget>

namespace platform {

namespace {

// Lets the keyboard reorder a list. The filter is a child of the list, so it lives as long, and it
// sees key presses before the list does; the move itself goes through the model.
class MoveFilter : public QObject {
 public:
  explicit MoveFilter(QListWidget* list) : QObject(list), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) {
      return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys may carry the keypad flag, so it is ignored; Ctrl together with Shift is not
    // taken.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
    int step = 0;
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) step = -1;
    if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) step = +1;
    const int row = list_->currentRow();
    const int to = row + step;
    // At either end the arrow is still swallowed, so the list does not act on it.
    if (step == 0 || row < 0 || to < 0 || to >= list_->count()) return step != 0;
    // A row moves in front of the row it is given: one further on when moving on.
    list_->model()->moveRow(QModelIndex(), row, QModelIndex(), step > 0 ? to + 1 : to);
    list_->setCurrentRow(to);
    return true;
  }

 private:
  QListWidget* list_;
};

}  // namespace

void MoveEntriesByKeys(QListWidget* list) {
  list->installEventFilter(new MoveFilter(list));
}

}  // namespace platform
