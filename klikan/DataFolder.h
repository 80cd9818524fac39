// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/FileIo.h"

namespace klikan {

// The folder klikan reads its pictures and icon from: share/cliquen/ beside the
// bin/ folder of an installed program, or the program's own folder in the build
// tree, where they are made. Relative to the program, so an installed tree may
// be moved as a whole.
std::string DataFolder(const std::string& programFolder = platform::ProgramFolder());

}  // namespace klikan
