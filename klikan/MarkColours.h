// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Colours.h"

namespace klikan {

// Light enough that the red names stay readable on them.
inline constexpr platform::Colour FoundMarkColour{144, 238, 144};  // an entry of the found list
inline constexpr platform::Colour ExactMarkColour{255, 255, 128};  // a clique of the exact solution

}  // namespace klikan
