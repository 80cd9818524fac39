// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Saves the bytes so that the user keeps what he has. Through a symbolic link the
// link's target is written. The bytes go to a nameless temporary file beside the
// target, which takes the target's place only when it is whole and synced, with
// the permissions of the file it replaces; a save that fails or is killed leaves
// nothing behind. An existing file that may not be written is refused; one in a
// folder that may not be written is written in place.
bool SaveFile(const std::string& path, std::string_view bytes, std::string* error);

// Reads a regular file piece by piece; the consumer returns false to stop early.
bool ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& consume,
                      std::string* error);

// The folder that holds the running program, with a trailing '/'.
std::string ProgramFolder();

}  // namespace platform
