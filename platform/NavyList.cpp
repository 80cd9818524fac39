// SPDX-License-Identifier: MIT
#include "NavyList.h"

#include <QListView>
#include <QString>

namespace platform {

void MakeNavyList(QListView* list, int rowHeight) {
  // Without focus the border is navy, not absent, so gaining the focus recolours it and moves no
  // row.
  QString style = QStringLiteral(
      "QListView { background: rgb(0, 0, 128); color: rgb(255, 255, 0);"
      " border: 2px solid rgb(0, 0, 128); }"
      "QListView:focus { border-color: rgb(255, 255, 0); }"
      "QListView::item:selected { background: rgb(255, 255, 0); color: rgb(0, 0, 128); }");
  // Zero, the default, leaves the row height to the style.
  if (rowHeight > 0) style += QStringLiteral("QListView::item { height: %1px; }").arg(rowHeight);
  list->setStyleSheet(style);
}

}  // namespace platform
