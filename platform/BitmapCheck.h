// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether the bytes begin like a Windows bitmap file ("BM").
bool LooksLikeBitmap(std::string_view bytes);

// Whether a Windows bitmap file holds all that its headers promise: sane sizes
// and the whole of its pixel data. The image readers accept a file that is cut
// short and leave the missing rows undefined, so a picture is checked first.
bool IsWholeBitmap(std::string_view bytes, std::string* why = nullptr);

}  // namespace platform
