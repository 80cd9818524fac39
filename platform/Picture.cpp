// SPDX-License-Identifier: MIT
#include "Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QSize>
#include <cstdint>

#include "BitmapCheck.h"
#include "Canvas.h"
#include "FileIo.h"
#include "TextCodec.h"

namespace platform {

namespace {

// Larger files are no picture a user draws here; refusing them keeps memory
// bounded. The bitmap export writes of the largest picture Qt decodes, 3 bytes
// of its 4 per pixel, stays below it, so an exported picture reads again.
constexpr std::size_t MaxPictureBytes = 128u << 20;

// Qt refuses to decode a picture whose pixels need more memory than its
// allocation limit and says so only on the terminal; the user is told here.
std::string UnreadableReason(QSize size) {
  // The limit is in megabytes, hence the shift; 0 means there is none.
  const std::int64_t limitBytes = std::int64_t{QImageReader::allocationLimit()} << 20;
  // The first factor is widened so that the whole product is 64-bit: 30000 x 30000 pixels need
  // 3,600,000,000 bytes, more than an int holds.
  const std::int64_t pixelBytes = std::int64_t{size.width()} * size.height() * 4;
  // An invalid size, when the reader could not tell it, falls through to the general message.
  if (size.isValid() && limitBytes > 0 && pixelBytes > limitBytes) {
    return "Das Bild ist zu groß: " + std::to_string(size.width()) + " x " +
           std::to_string(size.height()) + " Pixel brauchen mehr als " +
           std::to_string(QImageReader::allocationLimit()) + " MB Speicher";
  }
  return "Kein lesbares Bild";
}

}  // namespace

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  // A new QImage has uninitialised pixels, so the fill is what makes it white.
  image_.fill(Qt::white);
}

// Every picture is kept in this one format; PictureBox relies on it when it reads rows as QRgb
// values.
Picture::Picture(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

// The point must lie within the picture; QImage gives no meaningful colour outside it.
Colour Picture::Pixel(int x, int y) const {
  const QRgb rgb = image_.pixel(x, y);
  return Colour{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                static_cast<std::uint8_t>(qBlue(rgb))};
}

Canvas Picture::GetCanvas() {
  return Canvas(*this);
}

bool Picture::SaveToBitmap(const std::string& path, std::string* error) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding goes to memory first, so a failure here leaves the file at the path untouched.
  if (!image_.save(&buffer, "BMP")) {
    if (error) *error = "Bitmap konnte nicht erzeugt werden";
    return false;
  }
  return SaveFile(path, std::string_view(bytes.constData(), bytes.size()), error);
}

std::optional<Picture> Picture::LoadFromFile(const std::string& path, std::string* error) {
  std::string bytes;
  bool tooLarge = false;
  const bool read = ReadFileInChunks(
      path,
      [&](std::string_view chunk) {
        if (bytes.size() + chunk.size() > MaxPictureBytes) {
          tooLarge = true;
          return false;
        }
        bytes.append(chunk);
        return true;
      },
      error);
  if (!read) return std::nullopt;
  if (tooLarge) {
    if (error) *error = "Die Datei ist zu groß";
    return std::nullopt;
  }
  std::string why;
  if (LooksLikeBitmap(bytes) && !IsWholeBitmap(bytes, &why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  // Asked before reading: once a PNG's reading failed, its reader no longer knows its size.
  const QSize size = reader.size();
  QImage image = reader.read();
  if (image.isNull()) {
    if (error) *error = UnreadableReason(size);
    return std::nullopt;
  }
  return Picture(std::move(image));
}

}  // namespace platform
