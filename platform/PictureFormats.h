// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace platform {

// A file dialog filter ("description|patterns|...") of every picture format
// this platform writes, the Windows bitmap first.
std::string PictureFormatFilter();

}  // namespace platform
