// SPDX-License-Identifier: MIT
#include "PictureFormats.h"

#include <QImageWriter>
#include <QMimeDatabase>
#include <QStringList>

#include "TextCodec.h"

namespace platform {

namespace {

// Asks Qt which image types it can write and looks each one up in the MIME database for its label
// and file patterns.
const QString BitmapType = QStringLiteral("image/bmp");

QString Description(const QMimeType& type) {
  if (type.name() == BitmapType) return QStringLiteral("Windows-Bitmap");
  return type.preferredSuffix().toUpper() + QStringLiteral("-Bild");
}

}  // namespace

std::string PictureFormatFilter() {
  QStringList names;
  for (const QByteArray& name : QImageWriter::supportedMimeTypes())
    names << QString::fromLatin1(name);
  // Taken out first, so that putting the bitmap in front does not list it twice.
  names.removeAll(BitmapType);
  names.prepend(BitmapType);
  const QMimeDatabase database;
  QStringList parts;
  for (const QString& name : names) {
    const QMimeType type = database.mimeTypeForName(name);
    // Skips a type as a whole, since descriptions and patterns must stay in pairs.
    if (!type.isValid() || type.globPatterns().isEmpty()) continue;
    parts << Description(type) << type.globPatterns().join(u' ');
  }
  return FromQString(parts.join(u'|'));
}

}  // namespace platform
