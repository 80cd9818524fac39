// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// The program's one pseudo-random generator: the 32-bit Mersenne Twister
// (std::mt19937's sequence), its numbers made a whole block at a time.
class Random {
 public:
  static constexpr std::size_t BlockSize = 624;

  explicit Random(std::uint32_t seed = 1) { Seed(seed); }
  void Seed(std::uint32_t seed);
  void SeedFromClock();
  // Uniform in 0 .. m - 1 for m >= 1; the same draws on every machine for one seed.
  std::uint32_t Below(std::uint32_t m) {
    if (next_ == BlockSize) Refill();
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(block_[next_++]) * m) >> 32);
  }
  // The numbers not drawn yet, at least one, in the order Below would draw
  // them; Drawn(n) takes the first n of them. A loop of millions of draws reads
  // them here instead of making each in a call of its own.
  std::span<const std::uint32_t> Pending() {
    if (next_ == BlockSize) Refill();
    return std::span<const std::uint32_t>(block_).subspan(next_);
  }
  void Drawn(std::size_t n) { next_ += n; }

 private:
  void Refill();

  std::array<std::uint32_t, BlockSize> state_{};
  std::array<std::uint32_t, BlockSize> block_{};
  std::size_t next_ = BlockSize;
};

}  // namespace platform
