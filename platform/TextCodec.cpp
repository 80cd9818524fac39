// SPDX-License-Identifier: MIT
#include "TextCodec.h"

#include <QStringDecoder>

namespace platform {

// Tries the whole text as UTF-8 first; a single error has all of it decoded again as Latin-1, so
// one result never mixes the two.
QString ToQString(const std::string& text) {
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  // Stateless, so a sequence cut off at the end counts as an error instead of waiting for more
  // bytes.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder(bytes);
  if (!decoder.hasError()) return decoded;
  return QString::fromLatin1(bytes);
}

std::string FromQString(const QString& text) {
  return text.toStdString();
}

}  // namespace platform
