// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the check that a bitmap file is whole. The buffer is
// exactly as long as the input, so any read past its end is caught.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/BitmapCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  platform::IsWholeBitmap(std::string_view(reinterpret_cast<const char*>(data), size), &why);
  return 0;
}
