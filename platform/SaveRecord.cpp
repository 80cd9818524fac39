// SPDX-License-Identifier: MIT
#include "SaveRecord.h"

#include <charconv>
#include <cstdlib>

namespace platform {

namespace {

// Turns a save record into bytes and back, and finds the folder where records are kept. A record
// is a heading, then fields that state their length, closed by an empty field named end; a mark
// telling which file was written may follow. Because the mark stands behind the end, it can be
// added later without rewriting the rest.
constexpr std::string_view Heading = "cliquen save 1\n";

// The length goes before the value because a path may itself hold spaces or line breaks.
void Put(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += ' ';
  out += std::to_string(value.size());
  out += '\n';
  out += value;
  out += '\n';
}

// Reads "key length\nbytes\n" at the front of rest.
bool Take(std::string_view& rest, std::string_view& key, std::string_view& value) {
  // For "target 5\n/a/bc\n" the space is at 6 and the line ends at 8; the value is the five bytes
  // from 9, and 15 bytes are dropped from rest.
  const std::size_t space = rest.find(' ');
  const std::size_t end = rest.find('\n');
  if (space == std::string_view::npos || end == std::string_view::npos || space > end) return false;
  std::size_t length = 0;
  const auto [at, fault] = std::from_chars(rest.data() + space + 1, rest.data() + end, length);
  if (fault != std::errc() || at != rest.data() + end) return false;
  if (rest.size() - end - 1 < length + 1 || rest[end + 1 + length] != '\n') return false;
  key = rest.substr(0, space);
  value = rest.substr(end + 1, length);
  rest.remove_prefix(end + 2 + length);
  return true;
}

// Leftover characters count as a fault, so 12x is refused rather than read as 12.
template <class Number>
bool ToNumber(std::string_view text, Number& number) {
  const auto [at, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
  return fault == std::errc() && at == text.data() + text.size();
}

}  // namespace

std::string EncodeRecord(const SaveRecord& record) {
  std::string out(Heading);
  Put(out, "target", record.target);
  Put(out, "temporary", record.temporary);
  Put(out, "copy", record.copy);
  Put(out, "part", record.part);
  Put(out, "device", std::to_string(record.file.device));
  Put(out, "inode", std::to_string(record.file.inode));
  Put(out, "end", "");
  if (record.written) out += WrittenMark(*record.written);
  return out;
}

// Device 8 and inode 12 give "written 4\n8 12\n".
std::string WrittenMark(FileId file) {
  std::string mark;
  Put(mark, "written", std::to_string(file.device) + " " + std::to_string(file.inode));
  return mark;
}

std::optional<SaveRecord> DecodeRecord(std::string_view bytes) {
  if (!bytes.starts_with(Heading)) return std::nullopt;
  bytes.remove_prefix(Heading.size());
  SaveRecord record;
  std::string_view key;
  std::string_view value;
  bool ended = false;
  while (!ended && Take(bytes, key, value)) {
    if (key == "target") record.target = value;
    if (key == "temporary") record.temporary = value;
    if (key == "copy") record.copy = value;
    if (key == "part") record.part = value;
    if (key == "device" && !ToNumber(value, record.file.device)) return std::nullopt;
    if (key == "inode" && !ToNumber(value, record.file.inode)) return std::nullopt;
    ended = key == "end";
  }
  // Without the closing field the record was cut short, and it must name a target; other fields
  // may be missing and keep their defaults.
  if (!ended || record.target.empty()) return std::nullopt;
  // A mark cut short by the end of the save counts as none.
  if (Take(bytes, key, value) && key == "written" && bytes.empty()) {
    const std::size_t space = value.find(' ');
    FileId written;
    if (space != std::string_view::npos && ToNumber(value.substr(0, space), written.device) &&
        ToNumber(value.substr(space + 1), written.inode)) {
      record.written = written;
    }
  }
  return record;
}

std::string StateFolder() {
  // Only an absolute path counts, as the desktop's rules for these folders say.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
    return std::string(state) + "/cliquen";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    return std::string(home) + "/.local/state/cliquen";
  }
  // StartRecord takes the empty name to mean no state folder and fails with ENOENT.
  return {};
}

}  // namespace platform
