// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Colours.h"

namespace platform {

// How far apart two colours are to the eye, from 1 (alike) to 21 (black on white).
double ContrastRatio(Colour a, Colour b);

// The colour itself where it stands out from the background by the ratio
// asked for, else the lightest darker shade of it that does: red stays red.
Colour ReadableShade(Colour colour, Colour background, double ratio);

// Text must stand out by 4.5 : 1, a line or a frame by 3 : 1.
inline constexpr double TextContrast = 4.5;
inline constexpr double MarkContrast = 3.0;

}  // namespace platform
