// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>

namespace platform {

// The stock glyphs a button may carry beside its caption.
enum class Glyph { Ok, Retry, Close, Help, Ignore, No };

inline constexpr std::array<Glyph, 6> AllGlyphs{Glyph::Ok,   Glyph::Retry,  Glyph::Close,
                                                Glyph::Help, Glyph::Ignore, Glyph::No};

// The folder of a glyph's pictures among the program's resources: one file
// "<size>.png" per size, drawn by the build (MakeGlyphPictures).
inline QString GlyphFolder(Glyph glyph) {
  switch (glyph) {
    case Glyph::Ok:
      return QStringLiteral(":/glyphs/ok");
    case Glyph::Retry:
      return QStringLiteral(":/glyphs/retry");
    case Glyph::Close:
      return QStringLiteral(":/glyphs/close");
    case Glyph::Help:
      return QStringLiteral(":/glyphs/help");
    case Glyph::Ignore:
      return QStringLiteral(":/glyphs/ignore");
    case Glyph::No:
      return QStringLiteral(":/glyphs/no");
  }
  return {};
}

}  // namespace platform
