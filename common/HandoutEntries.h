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
  using CaptionSource = std::function<HandoutCaption()>;

  HandoutEntries(QWidget& window, WindowDialogs& dialogs, Source source, CaptionSource caption);

  void AddTo(QMenu& menu);
  // What goes into the file or onto paper, with its caption.
  HandoutSheet Sheet() const;

  // The day a caption names.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };

  QAction* Save;
  QAction* Print;
  platform::FileDialog Dialog = HandoutDialog();

 private:
  QWidget& window_;
  WindowDialogs& dialogs_;
  Source source_;
  CaptionSource caption_;
};

}  // namespace common
