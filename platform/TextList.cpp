// SPDX-License-Identifier: MIT
#include "TextList.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "FileIo.h"

namespace platform {

namespace {

// Cuts bytes into lines, joins them again and compares entries with only A to Z folded, so other
// bytes must match exactly. FromText and LoadFromFile both push their bytes through a LineCutter,
// which keeps its state from piece to piece: Feed comes first, then one Finish for a last line
// without a line end, and only after that are its limit flags final. LoadFromFile cuts into a
// separate list and takes it over only on success.
unsigned char Fold(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Feeds bytes through the reading rule, so a file can be read in pieces.
class LineCutter {
 public:
  LineCutter(TextList& out, std::size_t maxLines, std::size_t maxLineBytes = TextList::Unlimited)
      : out_(out), maxLines_(maxLines), maxLineBytes_(maxLineBytes) {}

  // Returns false once the text has ended (NUL), too many lines were cut or a
  // line grew too long.
  bool Feed(std::string_view bytes) {
    for (char ch : bytes) {
      if (ended_) return false;
      // CR LF ends one line, even when the two come in different pieces.
      if (crPending_) {
        crPending_ = false;
        if (ch == '\n') continue;
      }
      if (ch == '\0') {
        ended_ = true;
        return false;
      }
      if (ch == '\r' || ch == '\n') {
        EndLine();
        crPending_ = ch == '\r';
        if (overflow_) return false;
        continue;
      }
      // Tested before the byte is added, so a line of exactly the limit passes: with a limit of 3,
      // "abc" and a line end is kept, while "abcd" stops at the d.
      if (current_.size() >= maxLineBytes_) {
        lineTooLong_ = true;
        return false;
      }
      current_.push_back(ch);
      open_ = true;
    }
    return !overflow_;
  }

  // A NUL does not discard the line before it: "ab", NUL, "cd" gives the one line "ab".
  void Finish() {
    if (open_ && !overflow_ && !lineTooLong_) EndLine();
  }

  bool Overflow() const { return overflow_; }
  bool LineTooLong() const { return lineTooLong_; }

 private:
  void EndLine() {
    // Tested before adding, so exactly maxLines_ lines fit. With a limit of 2, a third line sets
    // the flag when it ends, or in Finish if it has no line end.
    if (out_.Count() >= maxLines_) {
      overflow_ = true;
      return;
    }
    out_.Add(std::move(current_));
    // A moved-from string has unspecified contents, so it must be emptied before the next line is
    // collected.
    current_.clear();
    open_ = false;
  }

  TextList& out_;
  std::size_t maxLines_;
  std::size_t maxLineBytes_;
  std::string current_;
  // True while current_ holds bytes not yet added; this is how Finish tells "a\nb", which still
  // owes a line, from "a\n", which does not.
  bool open_ = false;
  bool ended_ = false;
  bool overflow_ = false;
  bool lineTooLong_ = false;
  bool crPending_ = false;
};

}  // namespace

// Compares bytes as unsigned values. When one text is the start of the other, the shorter comes
// first, so "ab" sorts before "ABC".
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Fold(static_cast<unsigned char>(a[i]));
    const unsigned char y = Fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

void TextList::Delete(std::size_t i) {
  if (i < lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
}

int TextList::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (SameText(lines_[i], text)) return static_cast<int>(i);
  }
  return -1;
}

void TextList::Sort() {
  std::stable_sort(lines_.begin(), lines_.end(), [](const std::string& a, const std::string& b) {
    return CompareText(a, b) < 0;
  });
}

std::string TextList::ToText() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

TextList TextList::FromText(std::string_view bytes, std::size_t maxLines) {
  TextList list;
  LineCutter cutter(list, maxLines);
  cutter.Feed(bytes);
  cutter.Finish();
  return list;
}

bool TextList::SaveToFile(const std::string& path, std::string* error) const {
  // Line by line: a list of long names would otherwise be held twice.
  std::vector<std::string_view> pieces;
  // Two views for each entry; they point into lines_, which must stay unchanged until SaveFile
  // returns.
  pieces.reserve(2 * lines_.size());
  for (const std::string& line : lines_) {
    pieces.emplace_back(line);
    pieces.emplace_back("\r\n");
  }
  return SaveFile(path, pieces, error);
}

LoadResult TextList::LoadFromFile(const std::string& path, std::size_t maxLines,
                                  std::size_t maxLineBytes) {
  // Emptied up front, so that each early return below leaves no old lines behind.
  lines_.clear();
  LoadResult result;
  TextList read;
  LineCutter cutter(read, maxLines, maxLineBytes);
  const bool ok = ReadFileInChunks(
      path, [&cutter](std::string_view chunk) { return cutter.Feed(chunk); }, &result.error);
  if (!ok) {
    result.status = LoadStatus::CannotRead;
    return result;
  }
  cutter.Finish();
  if (cutter.Overflow()) {
    result.status = LoadStatus::TooManyLines;
    return result;
  }
  if (cutter.LineTooLong()) {
    result.status = LoadStatus::LineTooLong;
    return result;
  }
  *this = std::move(read);
  return result;
}

}  // namespace platform
