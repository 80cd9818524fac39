// SPDX-License-Identifier: MIT
// Cuts arbitrary bytes by the reading rule of the node and edge files and holds
// the result against a plain second reading of the same rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/TextList.h"

namespace {

using platform::TextList;

// The rule read straight from its wording: a NUL ends the text; a line runs to
// the next CR or LF; after it one CR, then one LF, is skipped.
TextList ReadByTheRule(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  TextList lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      lines.Add(std::string(bytes.substr(at)));
      break;
    }
    lines.Add(std::string(bytes.substr(at, end - at)));
    at = end;
    if (bytes[at] == '\r') ++at;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
  }
  return lines;
}

TextList FirstLines(const TextList& list, std::size_t count) {
  TextList first;
  for (std::size_t i = 0; i < count && i < list.Count(); ++i) first.Add(list[i]);
  return first;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TextList lines = TextList::FromText(bytes);
  const TextList expected = ReadByTheRule(bytes);
  Require(lines == expected);
  for (const std::string& line : lines) {
    Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  }
  // Saving and reading again gives the same lines.
  Require(TextList::FromText(lines.ToText()) == lines);
  // A limit keeps the first lines and cuts nothing else.
  const std::size_t limit = size == 0 ? 0 : data[0] % 16;
  Require(TextList::FromText(bytes, limit) == FirstLines(expected, limit));
  return 0;
}
