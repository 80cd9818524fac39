// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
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

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
         BigEndian(Crc32(type + data));
}

// A PNG whose header says 8192 x 8192 pixels of RGBA: its pixel data does not
// matter, Qt refuses it for its size before reading them.
std::string HugePng() {
  const std::string header = BigEndian(8192) + BigEndian(8192) + std::string("\x08\x06\0\0\0", 5);
  // One stored deflate block of no bytes.
  const std::string data("\x78\x01\x01\x00\x00\xff\xff\x00\x00\x00\x01", 11);
  return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

TEST(PictureFile, UnreadablePicturesSayWhy) {
  testsupport::TempFolder folder;
  testsupport::WriteBytes(folder.Path("huge.bmp"), HugeRunLengthBitmap());
  testsupport::WriteBytes(folder.Path("huge.png"), HugePng());
  testsupport::WriteBytes(folder.Path("text.bmp"), "no picture at all\r\n");
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"huge.bmp", "Das Bild ist zu groß: 8192 x 8192 Pixel brauchen mehr als 128 MB Speicher"},
      {"huge.png", "Das Bild ist zu groß: 8192 x 8192 Pixel brauchen mehr als 128 MB Speicher"},
      {"text.bmp", "Kein lesbares Bild"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::Picture::LoadFromFile(folder.Path(c.file), &error)) << c.file;
    EXPECT_EQ(error, c.reason);
  }
}

// 5000 x 5000 pixels: 100 MB decoded, within Qt's limit, and a bitmap of 75 MB.
TEST(PictureFile, ALargePictureExportedReadsAgain) {
  testsupport::TempFolder folder;
  platform::Picture large(5000, 5000);
  std::string error;
  ASSERT_TRUE(large.SaveToBitmap(folder.Path("gross.bmp"), &error)) << error;
  const std::optional<platform::Picture> read =
      platform::Picture::LoadFromFile(folder.Path("gross.bmp"), &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->Image().size(), QSize(5000, 5000));
}

}  // namespace
