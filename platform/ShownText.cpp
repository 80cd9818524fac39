// SPDX-License-Identifier: MIT
#include "ShownText.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

#include "TextCodec.h"

namespace platform {

namespace {

// A UTF-16 unit comes from at most three bytes, a pair of them from four: so
// many bytes always hold that many whole units and one more character.
std::size_t BytesFor(qsizetype units) {
  return static_cast<std::size_t>(units) * 3 + 4;
}

QByteArrayView Bytes(const std::string& text, std::size_t from, std::size_t count) {
  return QByteArrayView(text.data() + from, static_cast<qsizetype>(count));
}

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Whether ToQString takes the text as UTF-8, found out piece by piece without
// keeping what it decodes; the pieces end before a character begins.
bool IsUtf8(const std::string& text) {
  constexpr std::size_t Piece = 4096;
  std::array<QChar, Piece + 8> units;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = std::min(at + Piece, text.size());
    while (end < text.size() && end > at + 1 && IsContinuation(text[end])) --end;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    decoder.appendToBuffer(units.data(), Bytes(text, at, end - at));
    if (decoder.hasError()) return false;
    at = end;
  }
  return true;
}

// The first units of the text's UTF-8, never half a pair.
QString Head(const std::string& text, qsizetype units) {
  QString head = QString::fromUtf8(Bytes(text, 0, BytesFor(units)));
  head.truncate(units);
  if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
  return head;
}

// The last units of the text's UTF-8, never half a pair or a sequence.
QString Tail(const std::string& text, qsizetype units) {
  std::size_t from = text.size() - BytesFor(units);
  while (IsContinuation(text[from])) ++from;
  QString tail = QString::fromUtf8(Bytes(text, from, text.size() - from)).right(units);
  if (!tail.isEmpty() && tail.front().isLowSurrogate()) tail.remove(0, 1);
  return tail;
}

}  // namespace

QString ShownText(const std::string& text, qsizetype longest) {
  const qsizetype head = longest / 2 - 1;
  const qsizetype tail = longest / 2;
  const QString ellipsis = QStringLiteral("…");
  if (text.size() <= BytesFor(longest)) {
    const QString shown = ToQString(text);
    if (shown.size() <= longest) return shown;
    return shown.left(head) + ellipsis + shown.right(tail);
  }
  if (!IsUtf8(text)) {
    return QString::fromLatin1(Bytes(text, 0, static_cast<std::size_t>(head))) + ellipsis +
           QString::fromLatin1(Bytes(text, text.size() - static_cast<std::size_t>(tail),
                                     static_cast<std::size_t>(tail)));
  }
  return Head(text, head) + ellipsis + Tail(text, tail);
}

std::string ShownName(const std::string& name) {
  return ShownText(name, ShownNameLength).toStdString();
}

}  // namespace platform
