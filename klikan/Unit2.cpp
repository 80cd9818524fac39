// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include "HelpText.h"
#include "QuestionMark.h"
#include "platform/Accessible.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Layout.h"
#include "platform/Memo.h"
#include "platform/PictureBox.h"
#include "platform/TypedCharacter.h"

namespace klikan {

using platform::Place;

// Shows the help text in a memo taller than the scroll box around it, so that the box does the
// scrolling. The constructor wires the parts together: key presses go to TMemo1KeyPress,
// eventFilter hands wheel turns over the memo to the box, and each caret move calls ShowCaret. The
// button and Escape close the window.
TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Hilfe"));
  setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 399, 167, 689, 410);

  Panel1 = Place(platform::MakePanel(this), 8, 8, 657, 353);
  Panel1->setFont(platform::CourierNew({.pixels = 11}));
  ScrollBox1 = Place(new QScrollArea(Panel1), 8, 8, 505, 305);
  // The box is a stop of its own: a screen reader calls it by what it scrolls.
  platform::GiveRole(ScrollBox1, QAccessible::Pane);
  ScrollBox1->setAccessibleName(QStringLiteral("Hilfe"));
  // The box, 305 high, scrolls the memo's 985; the memo's width of 481 leaves 24 of the box's 505
  // for frame and scroll bar.
  TMemo1 = Place(platform::MakeMemo(HelpTextLines(), ScrollBox1,
                                    [this](QKeyEvent* event) { return TMemo1KeyPress(event); }),
                 0, 0, 481, 985);
  TMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setWidget(TMemo1);
  Image1 = Place(new platform::PictureBox(Panel1), 520, 8, 121, 337);
  Image1->SetPicture(platform::Picture(QuestionMarkBitmap()));
  BitBtn1 =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel1), 8,
            320, 97, 25);
  TMemo1->setAccessibleName(QStringLiteral("Hilfetext"));
  Image1->setAccessibleName(QStringLiteral("Fragezeichen"));

  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  connect(TMemo1, &QPlainTextEdit::cursorPositionChanged, this, &TForm2::ShowCaret);
  // Wheel events arrive at the memo's viewport, not at the memo itself, so the filter is installed
  // there.
  TMemo1->viewport()->installEventFilter(this);
}

bool TForm2::TMemo1KeyPress(QKeyEvent* event) {
  return platform::TypesCharacter(*event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // The memo has nothing to scroll and would keep the wheel from the box around it.
  if (watched == TMemo1->viewport() && event->type() == QEvent::Wheel) {
    QApplication::sendEvent(ScrollBox1->viewport(), event);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm2::ShowCaret() {
  const QRect caret = TMemo1->cursorRect();
  // cursorRect counts from the memo's viewport, but ensureVisible expects coordinates of the box's
  // widget, which is the memo.
  const QPoint centre = TMemo1->viewport()->mapTo(TMemo1, caret.center());
  // The margin counts from the caret's centre: a caret 14 high centred at 400 brings 386 to 414
  // into view, half a caret height beyond each edge.
  ScrollBox1->ensureVisible(centre.x(), centre.y(), 0, caret.height());
}

}  // namespace klikan
