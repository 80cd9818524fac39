// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The calls to the system by which a save changes the disk.
enum class SaveStep {
  OpenNameless,  // a nameless file: the new file, the copy of the old content, the record
  OpenNamed,     // the same with a name, where the system has no nameless files
  OpenTarget,    // the target itself, to be written in place
  Read,
  Write,
  Reserve,  // room on the disk for the new content
  Truncate,
  Own,        // the owner and group of the new file
  Permit,     // its mode
  Attribute,  // its extended attributes, access list and file flags
  Sync,
  Link,
  Rename,
  Remove,  // a copy, temporary file or record no longer needed
};

// Asked before each step; 0 lets it happen, an error number makes it fail with
// that error. Tests use it to fail a step, or to end the process there.
using SaveHook = std::function<int(SaveStep)>;

// Saves the bytes so that the user keeps what he has; the one way either
// program writes a file. Through symbolic links the last link's target is
// written. The bytes go to a nameless file beside the target that takes its
// place once whole and synced, with the owner, group, mode, access list,
// extended attributes and file flags of the file it replaces. Where a new file
// cannot have all that, the file has a second name, or the folder takes no new
// file, the file is written in place: first its content is copied beside it
// (or into the state folder) and synced, then written over and synced. While a
// save runs, a record in the state folder says what it does, so that
// RecoverInterruptedSaves can put right a save that was ended midway. Anything
// but a regular file, and a file that may not be written, is refused. The error
// is German: why, and what was kept.
bool SaveFile(const std::string& path, std::string_view bytes, std::string* error);
bool SaveFile(const std::string& path, std::string_view bytes, std::string* error,
              const SaveHook& hook);
// The same for bytes in pieces, written one after another.
bool SaveFile(const std::string& path, std::span<const std::string_view> pieces,
              std::string* error);
bool SaveFile(const std::string& path, std::span<const std::string_view> pieces, std::string* error,
              const SaveHook& hook);

// Puts right what saves ended midway left behind (by a kill, a crash or a power
// cut): each target gets its old content back, or keeps the new one where that
// was whole, and every copy and temporary file goes. Says so in one German
// sentence per file. Records of saves still running are left alone.
std::vector<std::string> RecoverInterruptedSaves();
// Told what a save found to put right before it began; nobody by default.
using RecoveryListener = std::function<void(const std::vector<std::string>& done)>;
void SetRecoveryListener(RecoveryListener listener);

// Reads a regular file piece by piece; the consumer returns false to stop early.
bool ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& consume,
                      std::string* error);

// The folder that holds the running program, with a trailing '/'.
std::string ProgramFolder();

}  // namespace platform
