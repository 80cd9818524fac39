// SPDX-License-Identifier: MIT
#include "klikan/MarkColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The relative luminance of a colour on the sRGB screen.
double Luminance(platform::Colour colour) {
  const auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    // Dark channels follow a straight line and the others a power curve. Channel 10 gives 0.039
    // and takes the line; channel 11 gives 0.043 and takes the curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white has luminance 1 and black 0.
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The order of the arguments doesn't matter. White on black gives 1.05 / 0.05 = 21, equal colours
// give 1, and the added 0.05 keeps the divisor above zero.
double Contrast(platform::Colour a, platform::Colour b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The names serve the failure messages. A new mark is covered by both tests once it is entered
// here.
const std::vector<std::pair<const char*, platform::MarkStyle>>& Marks() {
  static const std::vector<std::pair<const char*, platform::MarkStyle>> marks{
      {"found", klikan::FoundMark},
      {"exact", klikan::ExactMark},
      {"replay clique", klikan::ReplayCliqueMark},
      {"replay candidate", klikan::ReplayCandidateMark},
      {"check", klikan::CheckMark},
  };
  return marks;
}

TEST(MarkColours, StandOutFromTheWhiteDrawing) {
  for (const auto& [what, mark] : Marks()) {
    // Against white this limits the luminance of a mark to 0.30, since 1.05 / 0.35 = 3.
    EXPECT_GE(Contrast(mark.colour, platform::clWhite), 3.0) << what;
  }
  for (const platform::Colour gap : {klikan::MissingEdgeColour, klikan::ReplayGapMarkColour})
    EXPECT_GE(Contrast(gap, platform::clWhite), 3.0);
  // The names stay red on the white core that every mark leaves under them.
  EXPECT_GE(Contrast(platform::clRed, platform::clWhite), 3.0);
}

// A missing edge differs from them all by its dashes.
TEST(MarkColours, DifferInPatternOrBandWidth) {
  const auto& marks = Marks();
  for (std::size_t a = 0; a < marks.size(); ++a) {
    // Starting after a compares each pair once, ten pairs for five marks.
    for (std::size_t b = a + 1; b < marks.size(); ++b) {
      const platform::MarkStyle& one = marks[a].second;
      const platform::MarkStyle& other = marks[b].second;
      EXPECT_TRUE(one.pattern != other.pattern || one.bandWidth != other.bandWidth)
          << marks[a].first << " and " << marks[b].first;
    }
  }
}

}  // namespace
