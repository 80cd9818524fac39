// SPDX-License-Identifier: MIT
#include "GermanNumbers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace platform {

namespace {

// Fixed notation whatever the locale: the program's locale may already write a comma.
std::string Fixed(double value, int decimals) {
  // The largest double has 309 digits before the point; with sign and point, up to 89 decimals
  // still fit.
  char buffer[400];
  const std::to_chars_result end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, end.ptr);
}

std::string WithComma(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace

std::string DecimalComma(double value, int decimals) {
  return WithComma(Fixed(value, decimals));
}

std::string SpreadsheetNumber(double value) {
  // Fixed notation: a spreadsheet takes "1e+30" for text.
  std::string text = Fixed(value, 12);
  while (text.ends_with('0')) text.pop_back();
  // The zeros stop at the point, so 100.000000000000 becomes 100. and then 100, keeping its own
  // zeros.
  if (text.ends_with('.')) text.pop_back();
  // A tiny negative value such as -1e-15 rounds to -0.000000000000 and would otherwise keep its
  // sign.
  if (text == "-0") text = "0";
  // Beyond twelve significant digits the digits are noise of the double.
  const std::size_t point = text.find('.');
  const std::size_t whole = point == std::string::npos ? text.size() : point;
  if (point != std::string::npos && whole >= 12) text.resize(point);
  return WithComma(text);
}

std::string GroupedNumber(std::uint64_t count) {
  std::string digits = std::to_string(count);
  if (digits.size() <= 4) return digits;
  // Works from the right, so the places still to come don't shift: 30000000 turns into 30000.000,
  // then 30.000.000.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
  return digits;
}

std::string PowerOfTenLabel(int exponent) {
  if (exponent >= 0 && exponent <= 3) return std::string(1, '1') + std::string(exponent, '0');
  if (exponent == 6) return "1 Mio.";
  if (exponent == 9) return "1 Mrd.";
  // Strings, not chars, since a superscript digit takes several bytes in UTF-8.
  static const char* const Superscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  // The sign goes into the prefix, so only digits index the table: -12 gives 10⁻¹².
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
      // A quote inside a quoted field is doubled: a"b is written as "a""b".
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}

}  // namespace platform
