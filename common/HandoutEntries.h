// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

#include "Handout.h"

class QAction;
class QMenu;
class QWidget;

namespace common {

// "Bild speichern …" and "Drucken …" in a window's context menu, for the
// sheet the window makes of what it shows at that moment.
class HandoutEntries : public QObject {
  Q_OBJECT

 public:
  using Source = std::function<HandoutSheet()>;

  HandoutEntries(QWidget& window, WindowDialogs& dialogs, Source source);

  void AddTo(QMenu& menu);

  QAction* Save;
  QAction* Print;
  platform::FileDialog Dialog = HandoutDialog();

 private:
  QWidget& window_;
  WindowDialogs& dialogs_;
  Source source_;
};

}  // namespace common
