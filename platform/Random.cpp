// SPDX-License-Identifier: MIT
#include "Random.h"

#include <chrono>

namespace platform {

namespace {

constexpr std::size_t Shift = 397;
constexpr std::uint32_t UpperBit = 0x80000000u;
constexpr std::uint32_t LowerBits = 0x7fffffffu;

// The next state word from word i, the one after it and the one Shift places on.
inline std::uint32_t Twisted(std::uint32_t word, std::uint32_t after, std::uint32_t ahead) {
  const std::uint32_t y = (word & UpperBit) | (after & LowerBits);
  return ahead ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
}

inline std::uint32_t Tempered(std::uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  return y ^ (y >> 18);
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  state_[0] = seed;
  for (std::uint32_t i = 1; i < BlockSize; ++i) {
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  }
  next_ = BlockSize;
}

void Random::SeedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

// Loops of whole vectors with a fixed count, so that the compiler makes each
// several words at once: the first words read the ones Shift ahead, not yet
// renewed, the later ones those renewed 227 places before them.
void Random::Refill() {
  std::uint32_t* s = state_.data();
  constexpr std::size_t Ahead = BlockSize - Shift;  // 227
  constexpr std::size_t Whole = Ahead / 4 * 4;
  for (std::size_t i = 0; i < Whole; ++i) s[i] = Twisted(s[i], s[i + 1], s[i + Shift]);
  for (std::size_t i = Whole; i < Ahead; ++i) s[i] = Twisted(s[i], s[i + 1], s[i + Shift]);
  for (std::size_t i = Ahead; i < BlockSize - 1; ++i) s[i] = Twisted(s[i], s[i + 1], s[i - Ahead]);
  s[BlockSize - 1] = Twisted(s[BlockSize - 1], s[0], s[Shift - 1]);
  for (std::size_t i = 0; i < BlockSize; ++i) block_[i] = Tempered(s[i]);
  next_ = 0;
}

}  // namespace platform
