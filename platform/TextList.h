// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Outcome of reading a text file into a list.
enum class LoadStatus { Ok, CannotRead, TooManyLines, LineTooLong };

struct LoadResult {
  LoadStatus status = LoadStatus::Ok;
  std::string error;  // the system's reason when the file could not be read
  explicit operator bool() const { return status == LoadStatus::Ok; }
};

// The ordered list of text lines that holds every piece of graph data. Entries
// keep every byte they were given; nothing keeps the list sorted or unique.
class TextList {
 public:
  static constexpr std::size_t Unlimited = static_cast<std::size_t>(-1);

  TextList() = default;
  TextList(std::initializer_list<std::string> lines) : lines_(lines) {}

  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  std::string& operator[](std::size_t i) { return lines_[i]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Delete(std::size_t i);
  void Clear() { lines_.clear(); }

  // Index of the first entry equal to text with letter case ignored, or -1.
  int IndexOf(std::string_view text) const;
  // Ascending by a case-insensitive comparison; equal entries keep their order.
  void Sort();

  // Every entry followed by CR LF.
  std::string ToText() const;
  // Cuts bytes into lines: CR LF, LF, CR each end a line, NUL ends the text, a
  // final line end adds no empty line. Stops once more than maxLines were cut.
  static TextList FromText(std::string_view bytes, std::size_t maxLines = Unlimited);

  // Replaces the file as a whole or leaves it untouched.
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
  // Replaces the list by the file's lines; on failure the list is left empty.
  // A file of more than maxLines lines, or with a line of more than maxLineBytes
  // bytes, is refused after reading just past the limit.
  LoadResult LoadFromFile(const std::string& path, std::size_t maxLines = Unlimited,
                          std::size_t maxLineBytes = Unlimited);

  friend bool operator==(const TextList&, const TextList&) = default;

 private:
  std::vector<std::string> lines_;
};

// Case-insensitive three-way comparison used by look-up and sort.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

}  // namespace platform
