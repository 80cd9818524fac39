// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Colours.h"
#include "platform/Overlay.h"

namespace klikan {

// Every mark stands out from the white drawing by at least 3:1 and leaves the
// red names on a white core. Marks that can be confused differ in pattern or
// band width too, for eyes that do not tell red from green.
inline constexpr platform::MarkStyle FoundMark{{30, 140, 30}, platform::OverlayPattern::Solid, 7};
inline constexpr platform::MarkStyle ExactMark{
    {180, 110, 0}, platform::OverlayPattern::Stripes, 11};
// The search step by step: the clique grown and the candidate under test.
inline constexpr platform::MarkStyle ReplayCliqueMark{
    {30, 120, 230}, platform::OverlayPattern::Solid, 4};
inline constexpr platform::MarkStyle ReplayCandidateMark{
    {220, 90, 0}, platform::OverlayPattern::Checks, 4};
// The edge a rejected candidate misses, drawn dashed.
inline constexpr platform::Colour ReplayGapMarkColour{220, 0, 0};
// A set of nodes checked by hand, and the edges it lacks, drawn dashed.
inline constexpr platform::MarkStyle CheckMark{{150, 70, 190}, platform::OverlayPattern::Checks, 7};
inline constexpr platform::Colour MissingEdgeColour{210, 0, 0};

}  // namespace klikan
