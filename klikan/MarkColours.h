// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Colours.h"

namespace klikan {

// Light enough that the red names stay readable on them.
inline constexpr platform::Colour FoundMarkColour{144, 238, 144};  // an entry of the found list
inline constexpr platform::Colour ExactMarkColour{255, 255, 128};  // a clique of the exact solution
// The search step by step: the clique grown and the candidate under test.
inline constexpr platform::Colour ReplayCliqueMarkColour{150, 220, 255};
inline constexpr platform::Colour ReplayCandidateMarkColour{255, 190, 110};
// The edge a rejected candidate misses, drawn dashed.
inline constexpr platform::Colour ReplayGapMarkColour{220, 0, 0};

}  // namespace klikan
