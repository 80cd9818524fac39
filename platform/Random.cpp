// SPDX-License-Identifier: MIT
#include "Random.h"

#include <chrono>

namespace platform {

void Random::SeedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace platform
