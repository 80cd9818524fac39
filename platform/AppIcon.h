// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace platform {

// Reads an icon file and makes it the icon of every window of the program. A file
// that cannot be read leaves the icon as it was and gives the reason.
bool LoadApplicationIcon(const std::string& path, std::string* error = nullptr);

}  // namespace platform
