// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The calls to the system by which a save changes the disk.
enum class SaveStep {
  OpenNameless,  // a nameless file in the target's folder
  OpenNamed,     // a named temporary file, or the copy of the old content
  OpenTarget,    // the target itself, to be written in place
  Read,
  Write,
  Reserve,  // room on the disk for the new content
  Truncate,
  Own,  // the owner and group of the new file
  Permit,
  Sync,
  Link,
  Rename,
};

// Asked before each step; 0 lets it happen, an error number makes it fail with
// that error. Tests use it to fail a step, or to end the process there.
using SaveHook = std::function<int(SaveStep)>;

// Saves the bytes so that the user keeps what he has. Through a symbolic link
// the link's target is written. The bytes go to a temporary file beside the
// target that takes its place once whole and synced, with the owner, group and
// permissions of the file it replaces; a save that fails leaves nothing behind.
// Where a new file would lose what the old one has (a second name, extended
// attributes or an access list, an owner it cannot be given) or the folder
// takes no new file, the old file is written in place: first its content is
// copied beside it (or into the temporary folder), then written over and
// synced, and put back if that fails. If even that fails, the error says where
// the copy is. Anything but a regular file, and a file that may not be written,
// is refused.
bool SaveFile(const std::string& path, std::string_view bytes, std::string* error);
bool SaveFile(const std::string& path, std::string_view bytes, std::string* error,
              const SaveHook& hook);
// The same for bytes in pieces, written one after another.
bool SaveFile(const std::string& path, std::span<const std::string_view> pieces,
              std::string* error);

// Reads a regular file piece by piece; the consumer returns false to stop early.
bool ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& consume,
                      std::string* error);

// The folder that holds the running program, with a trailing '/'.
std::string ProgramFolder();

}  // namespace platform
