// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace platform {

// Error numbers of our own for what the system has no number for.
inline constexpr int NotARegularFile = -1;

// Why a file could not be written or read, as one German sentence.
std::string ReasonText(int errorNumber);

// The message of a failed save: the file's name, why, and what was kept.
std::string SaveFailedMessage(const std::string& path, const std::string& error);

}  // namespace platform
