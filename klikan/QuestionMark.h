// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace klikan {

// The help window's picture: a two-colour bitmap of 177 x 337 pixels whose left
// 121 columns hold a large black question mark on white.
QImage QuestionMarkBitmap();

}  // namespace klikan
