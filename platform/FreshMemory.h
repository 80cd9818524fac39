// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace platform {

// Asks the system to provide the pages of a buffer about to be written, all in
// one call, instead of one page fault for each page as it is first written: a
// text of megabytes is written a good third faster. Only whole pages within the
// buffer are asked for; where the system cannot, nothing happens.
void ProvideForWriting(char* data, std::size_t bytes);

}  // namespace platform
