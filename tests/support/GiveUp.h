// SPDX-License-Identifier: MIT
#pragma once

namespace testsupport {

// How long a test waits for the event loop to deliver what it waits for before
// it gives up: long enough for any loaded machine, where a working program is
// done within the first turns of the loop.
inline constexpr int GiveUpMs = 30'000;

}  // namespace testsupport
