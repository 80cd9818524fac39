// SPDX-License-Identifier: MIT
#include "SpokenText.h"

#include "TextCodec.h"

namespace platform {

namespace {

// Converts names of up to 40 bytes whole and joins about 16 bytes from each end of a longer one;
// both limits count bytes, not characters.
constexpr std::size_t Longest = 40;
constexpr std::size_t KeptEachSide = 16;

bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::string SpokenName(const std::string& name) {
  if (name.size() <= Longest) return ToQString(name).toStdString();
  // Moves back to a character's first byte: with a three-byte character in bytes 15 to 17, the
  // head ends before byte 15.
  std::size_t headEnd = KeptEachSide;
  while (headEnd > 0 && ContinuesCharacter(name[headEnd])) --headEnd;
  // Moves forward instead, so a character cut by the boundary is left out.
  std::size_t tailStart = name.size() - KeptEachSide;
  while (tailStart < name.size() && ContinuesCharacter(name[tailStart])) ++tailStart;
  return ToQString(name.substr(0, headEnd)).toStdString() + "…" +
         ToQString(name.substr(tailStart)).toStdString();
}

}  // namespace platform
