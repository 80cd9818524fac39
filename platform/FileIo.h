// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes the bytes to a temporary file beside path and renames it over path, so
// that a failed write never leaves a partial file behind.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// Reads a regular file piece by piece; the consumer returns false to stop early.
bool ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& consume,
                      std::string* error);

// The folder that holds the running program, with a trailing '/'.
std::string ProgramFolder();

}  // namespace platform
