// SPDX-License-Identifier: MIT
#include "BitmapCheck.h"

#include <cstdint>

namespace platform {

namespace {

// Judges a bitmap by its header fields and its length, without decoding a pixel. IsWholeBitmap
// makes sure the bytes reach as far as the fields it reads next, fetches them through U16 and U32,
// and tests size, colour depth and compression. Last it compares the end of the pixel data with
// the end of the bytes. Each refusal goes through Fail, which stores the reason if one is wanted.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint64_t MaxPixels = 1u << 26;

// Low byte first; the casts keep a byte such as 0xFF from spreading its sign over the other. The
// caller has checked that at + 1 lies inside b.
std::uint32_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::string_view b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

bool Fail(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

}  // namespace

bool LooksLikeBitmap(std::string_view bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool IsWholeBitmap(std::string_view bytes, std::string* why) {
  if (!LooksLikeBitmap(bytes)) return Fail(why, "Keine Bitmap-Datei");
  if (bytes.size() < FileHeaderSize + 12) return Fail(why, "Die Bitmap-Datei ist unvollständig");
  const std::uint32_t pixelOffset = U32(bytes, 10);
  const std::uint32_t headerSize = U32(bytes, FileHeaderSize);
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  if (headerSize == 12) {
    width = U16(bytes, 18);
    height = U16(bytes, 20);
    bitsPerPixel = U16(bytes, 24);
  } else if (headerSize >= 40) {
    if (bytes.size() < FileHeaderSize + 40) return Fail(why, "Die Bitmap-Datei ist unvollständig");
    width = static_cast<std::int32_t>(U32(bytes, 18));
    height = static_cast<std::int32_t>(U32(bytes, 22));
    bitsPerPixel = U16(bytes, 28);
    compression = U32(bytes, 30);
    imageSize = U32(bytes, 34);
  } else {
    return Fail(why, "Unbekannter Bitmap-Kopf");
  }
  // A negative height means rows stored from the top down; only the count matters here. In 64 bits
  // even -2147483648 can be negated.
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0) return Fail(why, "Die Bitmap hat keine Größe");
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > MaxPixels) {
    return Fail(why, "Die Bitmap ist zu groß");
  }
  switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return Fail(why, "Unbekannte Farbtiefe der Bitmap");
  }
  if (FileHeaderSize + headerSize > bytes.size() || pixelOffset > bytes.size() ||
      pixelOffset < FileHeaderSize + headerSize) {
    return Fail(why, "Die Bitmap-Datei ist unvollständig");
  }
  std::uint64_t needed = 0;
  if (compression == 0 || compression == 3 || compression == 6) {
    // Rows are padded to whole groups of 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 gives 12 bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    needed = rowBytes * static_cast<std::uint64_t>(height);
  } else if (compression == 1 || compression == 2) {
    // Run-length data has no fixed size; the header's own count must be there.
    needed = imageSize;
  } else {
    return Fail(why, "Nicht unterstützte Bitmap-Kompression");
  }
  if (pixelOffset + needed > bytes.size()) return Fail(why, "Die Bitmap-Datei ist unvollständig");
  return true;
}

}  // namespace platform
