// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "VersionNotes.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/Layout.h"
#include "platform/Memo.h"
#include "platform/TypedCharacter.h"

namespace klikan {

using platform::Place;

// Shows the version notes in one memo, with a close button below it on the same panel. The
// constructor builds everything once, and the memo passes its key presses to Memo1KeyPress, which
// tells typed characters from other keys. The button and Escape close the window.
TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Version"));
  setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 192, 125, 481, 244);

  Panel1 = Place(platform::MakePanel(this), 0, 0, 465, 201);
  Panel1->setFont(platform::CourierNew({.pixels = 11}));
  Memo1 = Place(platform::MakeMemo(VersionNoteLines(), Panel1,
                                   [this](QKeyEvent* event) { return Memo1KeyPress(event); }),
                8, 8, 449, 153);
  // The notes fit the memo, which has no scroll bars of its own.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BitBtn1 =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), Panel1), 8,
            168, 97, 25);
  Memo1->setAccessibleName(QStringLiteral("Versionshinweise"));

  // WA_DeleteOnClose is not set here, so close hides the window and its controls live on for the
  // next show.
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
}

// A key that types no character gives false and so is not swallowed.
bool TForm3::Memo1KeyPress(QKeyEvent* event) {
  return platform::TypesCharacter(*event);
}

}  // namespace klikan
