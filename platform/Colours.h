// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// A colour of three bytes, compared channel by channel, and a few named ones; a Colour made
// without values equals clBlack.
struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour clBlack{0, 0, 0};
inline constexpr Colour clWhite{255, 255, 255};
inline constexpr Colour clRed{255, 0, 0};
// Half strength, 128, unlike the full 255 of clRed.
inline constexpr Colour clGreen{0, 128, 0};
inline constexpr Colour clNavy{0, 0, 128};
inline constexpr Colour clYellow{255, 255, 0};
inline constexpr Colour clAqua{0, 255, 255};
inline constexpr Colour clSilver{192, 192, 192};

}  // namespace platform
