// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include "Glyph.h"

namespace platform {

// A push button with a stock glyph; the caption's "&" marks the access key.
// The glyphs come from the program's own pictures, never from an icon theme.
QPushButton* MakeBitBtn(Glyph glyph, const QString& caption, QWidget* parent);

}  // namespace platform
