// SPDX-License-Identifier: MIT
#include "platform/GermanNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks number texts with a decimal comma and a dot between thousands, the labels of powers of
// ten, and CSV lines split by semicolons, each against fixed expected strings.
TEST(GermanNumbers, ShownWithADecimalComma) {
  EXPECT_EQ(platform::DecimalComma(0.5, 2), "0,50");
  EXPECT_EQ(platform::DecimalComma(100.0, 1), "100,0");
  EXPECT_EQ(platform::DecimalComma(2.25, 0), "2");
  // Up to twelve digits follow the comma and no trailing zeros, so 1/3 ends after twelve threes,
  // while 2 to the power of 100 keeps every digit and gets no exponent.
  const std::vector<std::pair<double, std::string>> spreadsheet{
      {0.5, "0,5"},
      {35.5, "35,5"},
      {100, "100"},
      {0, "0"},
      {1.0 / 3, "0,333333333333"},
      {1267650600228229401496703205376.0, "1267650600228229401496703205376"},
  };
  for (const auto& [value, text] : spreadsheet) EXPECT_EQ(platform::SpreadsheetNumber(value), text);
  // Grouping starts at five digits: 9999 stays whole, 10000 becomes 10.000.
  const std::vector<std::pair<std::uint64_t, std::string>> counts{
      {0, "0"}, {9999, "9999"}, {10000, "10.000"}, {123456, "123.456"}, {30000000, "30.000.000"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(platform::GroupedNumber(count), text);
}

TEST(GermanNumbers, TicksAtPowersOfTen) {
  const std::vector<std::pair<int, std::string>> ticks{
      {0, "1"},   {1, "10"},     {3, "1000"},  {4, "10⁴"},   {6, "1 Mio."},
      {7, "10⁷"}, {9, "1 Mrd."}, {12, "10¹²"}, {30, "10³⁰"},
  };
  for (const auto& [exponent, label] : ticks)
    EXPECT_EQ(platform::PowerOfTenLabel(exponent), label) << exponent;
}

TEST(GermanNumbers, CsvLinesAsAGermanSpreadsheetReadsThem) {
  EXPECT_EQ(platform::CsvLine({"n", "Graphen", "p"}), "n;Graphen;p\r\n");
  EXPECT_EQ(platform::CsvLine({"5", "0,5", "35,5"}), "5;0,5;35,5\r\n");
  // A field holding a semicolon or a quote is wrapped in quotes and its own quotes doubled; an
  // empty field stays empty.
  EXPECT_EQ(platform::CsvLine({"a;b", "sagt \"ja\"", ""}), "\"a;b\";\"sagt \"\"ja\"\"\";\r\n");
}

}  // namespace
