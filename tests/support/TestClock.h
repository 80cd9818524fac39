// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace testsupport {

// A clock that stands still until the test moves it; it starts a second after
// the clock's epoch, which a window may take for "never".
struct TestClock final : platform::Clock {
  TimePoint Now() const override { return now; }
  void At(std::chrono::microseconds sinceStart) { now = Start + sinceStart; }
  static constexpr TimePoint Start{std::chrono::seconds(1)};
  TimePoint now = Start;
};

}  // namespace testsupport
