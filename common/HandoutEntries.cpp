// SPDX-License-Identifier: MIT
#include "HandoutEntries.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace common {

// Offers saving and printing as two menu actions that ask source_ for a new sheet at each trigger,
// so the output follows the window's present state. The window owns this object, which owns the
// actions; dialogs_ is only referenced and must outlive them.
HandoutEntries::HandoutEntries(QWidget& window, WindowDialogs& dialogs, Source source)
    : QObject(&window), window_(window), dialogs_(dialogs), source_(std::move(source)) {
  Save = new QAction(QStringLiteral("Bild speichern …"), this);
  Print = new QAction(QStringLiteral("Drucken …"), this);
  connect(Save, &QAction::triggered, this,
          [this] { SaveHandoutAsChosen(source_(), dialogs_, Dialog); });
  connect(Print, &QAction::triggered, this,
          [this] { PrintAsChosen(source_(), dialogs_, &window_); });
}

void HandoutEntries::AddTo(QMenu& menu) {
  menu.addAction(Save);
  menu.addAction(Print);
}

}  // namespace common
