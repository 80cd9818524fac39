#include "Memo.h"

namespace platform {

QPlainTextEdit* MakeMemo(const QStringList& lines, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setPlainText(lines.join(u'\n'));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setTabChangesFocus(true);
  return memo;
}

}  // namespace platform
