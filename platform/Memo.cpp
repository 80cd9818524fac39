// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextDocument>

namespace platform {

namespace {

// Builds a text edit whose typing is ruled by the caller's function. The filter is a child of the
// memo, hands it key presses before the memo sees them, and leaves events other than keys and
// input methods to the base class.
class MemoKeyFilter : public QObject {
 public:
  MemoKeyFilter(KeyPressHandler keyPress, QObject* parent)
      : QObject(parent), keyPress_(std::move(keyPress)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The handler must not be empty: calling an empty std::function throws. On false the memo
    // treats the key as usual.
    if (event->type() == QEvent::KeyPress) return keyPress_(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  KeyPressHandler keyPress_;
};

}  // namespace

QPlainTextEdit* MakeMemo(const QStringList& lines, QWidget* parent, KeyPressHandler keyPress) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setPlainText(lines.join(u'\n'));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setTabChangesFocus(true);
  // The classic memo keeps its text close to the frame.
  memo->document()->setDocumentMargin(1);
  memo->installEventFilter(new MemoKeyFilter(std::move(keyPress), memo));
  return memo;
}

}  // namespace platform
