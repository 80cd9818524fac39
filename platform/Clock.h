// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace platform {

// Where the programs read the time, so that a test can set it.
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

inline const SteadyClock TheSteadyClock;

}  // namespace platform
