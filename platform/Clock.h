// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace platform {

// Where a window reads the time, so that a test can set it.
class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace platform
