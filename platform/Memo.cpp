// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <QTextDocument>

namespace platform {

QPlainTextEdit* MakeMemo(const QStringList& lines, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setPlainText(lines.join(u'\n'));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setTabChangesFocus(true);
  // The classic memo keeps its text close to the frame.
  memo->document()->setDocumentMargin(1);
  return memo;
}

}  // namespace platform
