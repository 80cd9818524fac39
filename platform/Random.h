// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The program's one pseudo-random generator.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  void SeedFromClock();
  // Uniform in 0 .. m - 1 for m >= 1; the same draws on every machine for one seed.
  std::uint32_t Below(std::uint32_t m) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(engine_()) * m) >> 32);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
