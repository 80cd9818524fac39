// SPDX-License-Identifier: MIT
#include "HandoutEntries.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace common {

HandoutEntries::HandoutEntries(QWidget& window, WindowDialogs& dialogs, Source source,
                               CaptionSource caption)
    : QObject(&window),
      window_(window),
      dialogs_(dialogs),
      source_(std::move(source)),
      caption_(std::move(caption)) {
  Save = new QAction(QStringLiteral("Bild speichern …"), this);
  Print = new QAction(QStringLiteral("Drucken …"), this);
  connect(Save, &QAction::triggered, this,
          [this] { SaveHandoutAsChosen(Sheet(), dialogs_, Dialog); });
  connect(Print, &QAction::triggered, this, [this] { PrintAsChosen(Sheet(), dialogs_, &window_); });
}

HandoutSheet HandoutEntries::Sheet() const {
  return Captioned(source_(), caption_(), Today());
}

void HandoutEntries::AddTo(QMenu& menu) {
  menu.addAction(Save);
  menu.addAction(Print);
}

}  // namespace common
