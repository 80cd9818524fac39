// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace platform {

// The stock glyphs a button may carry beside its caption.
enum class Glyph { Ok, Retry, Close, Help, Ignore, No };

inline constexpr std::array<Glyph, 6> AllGlyphs{Glyph::Ok,   Glyph::Retry,  Glyph::Close,
                                                Glyph::Help, Glyph::Ignore, Glyph::No};

// The folder of a glyph's pictures among the program's resources: one file
// "<size>.png" per size, drawn by the build (MakeGlyphPictures).
inline QString GlyphFolder(Glyph glyph) {
  static constexpr std::array<const char*, AllGlyphs.size()> Names{"ok",   "retry",  "close",
                                                                   "help", "ignore", "no"};
  return QStringLiteral(":/glyphs/") + QLatin1String(Names[static_cast<std::size_t>(glyph)]);
}

}  // namespace platform
