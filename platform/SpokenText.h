// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace platform {

// A node name as a screen reader says it, in UTF-8: decoded as the windows
// show it, and one of an imported file's long names by its start and its end
// only, so that a description of a large graph stays short and quick to make.
std::string SpokenName(const std::string& name);

}  // namespace platform
