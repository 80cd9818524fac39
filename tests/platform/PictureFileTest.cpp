// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/Picture.h"
#include "support/TempFolder.h"

namespace {

// Writes files that cannot be loaded as pictures into a temporary folder and checks that loading
// each one fails with the right reason. One is a bitmap put together byte by byte, for which the
// number helpers put the low byte first, as the format wants; the other is plain text.
std::string U16(unsigned v) {
  return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff)};
}
std::string U32(unsigned v) {
  return U16(v & 0xffff) + U16(v >> 16);
}

// A run-length bitmap of 8192 x 8192 pixels in one colour: a small file whose
// pixels need 256 MB once decoded.
std::string HugeRunLengthBitmap() {
  std::string row;
  // 8192 = 32 * 255 + 32, so a row takes 33 runs, each a length byte and a colour index; the two
  // zero bytes added after them end the row.
  for (int left = 8192; left > 0; left -= 255) row += {static_cast<char>(std::min(left, 255)), 0};
  row += std::string(2, '\0');
  std::string pixels;
  for (int y = 0; y < 8192; ++y) pixels += row;
  // The length is given because the literal begins with a zero byte, at which a plain C string
  // would end.
  pixels += std::string("\0\1", 2);
  const std::string palette(256 * 4, '\0');
  const unsigned offset = 14 + 40 + static_cast<unsigned>(palette.size());
  return "BM" + U32(offset + static_cast<unsigned>(pixels.size())) + U32(0) + U32(offset) +
         U32(40) + U32(8192) + U32(8192) + U16(1) + U16(8) + U32(1) +
         U32(static_cast<unsigned>(pixels.size())) + U32(2835) + U32(2835) + U32(256) + U32(0) +
         palette + pixels;
}

TEST(PictureFile, UnreadablePicturesSayWhy) {
  testsupport::TempFolder folder;
  testsupport::WriteBytes(folder.Path("huge.bmp"), HugeRunLengthBitmap());
  testsupport::WriteBytes(folder.Path("text.bmp"), "no picture at all\r\n");
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"huge.bmp", "Das Bild ist zu groß: 8192 x 8192 Pixel brauchen mehr als 128 MB Speicher"},
      {"text.bmp", "Kein lesbares Bild"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::Picture::LoadFromFile(folder.Path(c.file), &error)) << c.file;
    EXPECT_EQ(error, c.reason);
  }
}

}  // namespace
