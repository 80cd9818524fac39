// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QString>

namespace platform {

namespace {

// The classic faces are not on a free system; their metric twins stand in for
// them whatever fontconfig would pick, so every machine lays out alike.
void SubstituteClassicFaces() {
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)done;
}

QFont Make(const QString& family, FontSpec style) {
  SubstituteClassicFaces();
  QFont font(family);
  // Full hinting gives whole-pixel advances, the widths the layout was designed with.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setPixelSize(style.pixels);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

}  // namespace

QFont CourierNew(FontSpec style) {
  return Make(QStringLiteral("Courier New"), style);
}
QFont SansSerif(FontSpec style) {
  return Make(QStringLiteral("MS Sans Serif"), style);
}

}  // namespace platform
