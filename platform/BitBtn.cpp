// SPDX-License-Identifier: MIT
#include "BitBtn.h"

#include <QStyle>

namespace platform {

namespace {

QStyle::StandardPixmap PixmapOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::Ok:
      return QStyle::SP_DialogApplyButton;
    case Glyph::Retry:
      return QStyle::SP_BrowserReload;
    case Glyph::Close:
      return QStyle::SP_DialogCloseButton;
    case Glyph::Help:
      return QStyle::SP_MessageBoxQuestion;
    case Glyph::Ignore:
      return QStyle::SP_ArrowForward;
    case Glyph::No:
      return QStyle::SP_DialogNoButton;
  }
  return QStyle::SP_CustomBase;
}

}  // namespace

QPushButton* MakeBitBtn(Glyph glyph, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setIcon(button->style()->standardIcon(PixmapOf(glyph)));
  return button;
}

}  // namespace platform
