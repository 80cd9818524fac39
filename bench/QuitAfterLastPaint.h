// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace benchsupport {

// Ends the program once window has been painted and the event loop has nothing
// left to do, so every paint the showing asked for is done and on the screen:
// the moment a user sees the whole window.
class QuitAfterLastPaint : public QObject {
 public:
  explicit QuitAfterLastPaint(QWidget& window) { window.installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QObject::connect(QAbstractEventDispatcher::instance(),
                       &QAbstractEventDispatcher::aboutToBlock, QCoreApplication::instance(),
                       &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool painted_ = false;
};

}  // namespace benchsupport
