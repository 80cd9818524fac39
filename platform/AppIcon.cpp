// SPDX-License-Identifier: MIT
#include "AppIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "FileIo.h"

namespace platform {

namespace {

// An icon file holds a few small images; anything larger is not one.
constexpr std::size_t MaxIconBytes = 4u << 20;

}  // namespace

// The icon is built whole before it is set, so each failure returns with the application's icon
// untouched.
bool LoadApplicationIcon(const std::string& path, std::string* error) {
  QByteArray bytes;
  bool tooLarge = false;
  const bool read = ReadFileInChunks(
      path,
      [&](std::string_view chunk) {
        // Tested before the append, so bytes never grows beyond the limit; a file of exactly 4 MiB
        // passes. An early stop still counts as a successful read, hence the separate flag.
        tooLarge = static_cast<std::size_t>(bytes.size()) + chunk.size() > MaxIconBytes;
        if (!tooLarge) bytes.append(chunk.data(), static_cast<qsizetype>(chunk.size()));
        return !tooLarge;
      },
      error);
  if (!read) return false;
  if (tooLarge) {
    if (error) *error = "Die Datei ist zu groß";
    return false;
  }
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  QIcon icon;
  do {
    const QImage image = reader.read();
    // A picture that cannot be decoded is passed over, so the other sizes still reach the icon.
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  } while (reader.jumpToNextImage());
  if (icon.isNull()) {
    if (error) *error = "Kein lesbares Bild";
    return false;
  }
  QApplication::setWindowIcon(icon);
  return true;
}

}  // namespace platform
