// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace platform {

// The stock glyphs a button may carry beside its caption.
enum class Glyph { Ok, Retry, Close, Help, Ignore, No };

// A push button with a stock glyph; the caption's "&" marks the access key.
QPushButton* MakeBitBtn(Glyph glyph, const QString& caption, QWidget* parent);

}  // namespace platform
