// SPDX-License-Identifier: MIT
#include "Pace.h"

namespace platform {

Pace::Pace(const Clock& clock, std::chrono::milliseconds interval)
    : clock_(&clock), interval_(interval) {}

bool Pace::Due() {
  const Clock::TimePoint now = clock_->Now();
  // A refused call leaves last_ alone, so frequent calls can't keep pushing the next update back.
  if (last_ && now - *last_ < interval_) return false;
  last_ = now;
  return true;
}

}  // namespace platform
