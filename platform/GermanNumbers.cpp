// SPDX-License-Identifier: MIT
#include "GermanNumbers.h"

#include <QString>
#include <algorithm>

namespace platform {

namespace {

std::string WithComma(QString text) {
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text.toStdString();
}

}  // namespace

std::string DecimalComma(double value, int decimals) {
  return WithComma(QString::number(value, 'f', decimals));
}

std::string SpreadsheetNumber(double value) {
  // Fixed notation: a spreadsheet takes "1e+30" for text.
  QString text = QString::number(value, 'f', 12);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  // Beyond twelve significant digits the digits are noise of the double.
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const qsizetype whole = point < 0 ? text.size() : point;
  if (point >= 0 && whole >= 12) text.truncate(point);
  return WithComma(text);
}

std::string GroupedNumber(std::uint64_t count) {
  std::string digits = std::to_string(count);
  if (digits.size() <= 4) return digits;
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
  return digits;
}

std::string PowerOfTenLabel(int exponent) {
  if (exponent >= 0 && exponent <= 3) return std::string(1, '1') + std::string(exponent, '0');
  if (exponent == 6) return "1 Mio.";
  if (exponent == 9) return "1 Mrd.";
  static const char* const Superscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string digits = std::to_string(std::abs(exponent));
  std::string label = exponent < 0 ? "10⁻" : "10";
  for (const char digit : digits) label += Superscript[digit - '0'];
  return label;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ';';
    const std::string& field = fields[i];
    if (field.find_first_of(";\"\r\n") == std::string::npos) {
      line += field;
      continue;
    }
    line += '"';
    for (const char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}

}  // namespace platform
