// SPDX-License-Identifier: MIT
#include "Picture.h"

#include <QBuffer>

#include "BitmapCheck.h"
#include "Canvas.h"
#include "FileIo.h"
#include "TextCodec.h"

namespace platform {

namespace {

// Larger files are no picture a user draws here; refusing them keeps memory bounded.
constexpr std::size_t MaxPictureBytes = 64u << 20;

}  // namespace

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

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
  if (!image_.save(&buffer, "BMP")) {
    if (error) *error = "Bitmap konnte nicht erzeugt werden";
    return false;
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()), error);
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
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                          static_cast<int>(bytes.size())) ||
      image.isNull()) {
    if (error) *error = "Kein lesbares Bild";
    return std::nullopt;
  }
  return Picture(std::move(image));
}

}  // namespace platform
