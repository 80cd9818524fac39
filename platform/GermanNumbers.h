// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// value with this many decimals and a decimal comma: 0,50.
std::string DecimalComma(double value, int decimals);
// value as short as it stays exact to twelve digits, with a decimal comma:
// 3,5, 100, 1267650600228,23 – as a German spreadsheet reads a number.
std::string SpreadsheetNumber(double value);
// A count with its digits in groups of three from 10 000 on: 9999, 30.000.000.
std::string GroupedNumber(std::uint64_t count);
// The label of a tick at 10^exponent: 1 to 1000 written out, then powers of
// ten, with "1 Mio." and "1 Mrd." where a reader expects them.
std::string PowerOfTenLabel(int exponent);
// One line of a CSV file as a German spreadsheet reads it: fields split by
// ";", a field holding ";" or a quote in quotes, the line ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace platform
