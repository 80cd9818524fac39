// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

#include "platform/Clock.h"

namespace platform {

// Lets an update through at most once an interval: a run that works faster
// than anyone reads would otherwise flood a screen reader with events.
class Pace {
 public:
  Pace(const Clock& clock, std::chrono::milliseconds interval);

  // True the first time, then once the interval has passed since it last was.
  bool Due();

 private:
  const Clock* clock_;
  std::chrono::milliseconds interval_;
  std::optional<Clock::TimePoint> last_;
};

}  // namespace platform
