// SPDX-License-Identifier: MIT
// Reads arbitrary bytes from a file, in the pieces the file reading hands over,
// with a limit on the lines and one on their length, and holds the outcome
// against the reading rule applied to the whole text at once. A run of short
// lines in front moves the border between two pieces to where the input says.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "platform/TextList.h"

namespace {

using fuzzing::Require;
using platform::LoadStatus;
using platform::TextList;

constexpr std::size_t PieceBytes = 64 * 1024;
constexpr std::size_t FrontLine = 1024;  // letters and a line end

// The file is removed as soon as it is made and reached through the descriptor
// kept open, so no run, not even one that crashes, leaves it behind.
const std::string& FilePath() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-chunked-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    Require(fd >= 0);
    ::unlink(pattern.c_str());
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

void WriteFile(const std::string& bytes) {
  const int fd = ::open(FilePath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  Require(fd >= 0);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    Require(n > 0);
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

// What a reading of the whole text gives under the limits: the first line too
// long, or the first line beyond the count, decides, whichever comes first.
LoadStatus Expected(const TextList& lines, std::size_t maxLines, std::size_t maxLineBytes) {
  for (std::size_t i = 0; i < lines.Count(); ++i) {
    if (lines[i].size() > maxLineBytes) return LoadStatus::LineTooLong;
    if (i >= maxLines) return LoadStatus::TooManyLines;
  }
  return LoadStatus::Ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // With data[0] below 128, the border between the first two pieces falls
  // data[0] * 32 bytes into the rest; otherwise the rest is read alone, quickly.
  const std::size_t front = data[0] < 128 ? PieceBytes - std::size_t{data[0]} * 32 : 0;
  const std::size_t frontLines = front / FrontLine;
  const std::size_t maxLines = data[1] == 255 ? TextList::Unlimited : frontLines + data[1];
  const std::size_t maxLineBytes =
      data[2] == 255 ? TextList::Unlimited : FrontLine - 1 + std::size_t{data[2]} * 8;
  std::string bytes;
  bytes.reserve(front + size);
  for (std::size_t i = 0; i < frontLines; ++i) bytes += std::string(FrontLine - 1, 'f') + '\n';
  bytes += std::string(front % FrontLine, 'g');
  bytes.append(reinterpret_cast<const char*>(data) + 3, size - 3);
  WriteFile(bytes);

  const TextList whole = TextList::FromText(bytes);
  const LoadStatus expected = Expected(whole, maxLines, maxLineBytes);
  TextList read{"left from before"};
  const platform::LoadResult result = read.LoadFromFile(FilePath(), maxLines, maxLineBytes);
  Require(result.status == expected);
  Require(read == (expected == LoadStatus::Ok ? whole : TextList()));
  return 0;
}
