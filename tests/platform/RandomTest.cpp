// SPDX-License-Identifier: MIT
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace {

TEST(Random, DrawsTheMersenneTwisterSequence) {
  // The 10 000th number of the generator seeded with 5489, as the C++ standard
  // fixes it, read through the upper 31 bits that Below(2^31) gives.
  platform::Random random(5489);
  for (int i = 0; i < 9999; ++i) random.Below(2);
  EXPECT_EQ(random.Below(0x80000000u), 4123659995u >> 1);
  // Every one of the first 20 000 numbers, 32 blocks, through Below(2^32 - 1),
  // which gives each number less one (0 for 0); the sums std::mt19937 gives.
  for (const auto& [seed, sum] : {std::pair{5489u, std::uint64_t{42824055580443}},
                                  std::pair{1u, std::uint64_t{42926621704018}}}) {
    random.Seed(seed);
    std::uint64_t drawn = 0;
    for (int i = 0; i < 20000; ++i) drawn += random.Below(0xffffffffu);
    EXPECT_EQ(drawn, sum) << "seed " << seed;
  }
}

TEST(Random, BelowKeepsItsDrawsForOneSeed) {
  // Bounds of every kind, past the end of a block of 624 numbers, and a seed
  // given anew in the middle of a block starting the sequence over.
  platform::Random random(1);
  std::vector<std::uint32_t> draws;
  for (std::uint32_t m : {1u, 2u, 3u, 14u, 228u, 1000u, 65536u, 4294967295u}) {
    draws.push_back(random.Below(m));
  }
  for (int i = 0; i < 700; ++i) random.Below(7);
  draws.push_back(random.Below(1'000'000));
  random.Seed(1);
  draws.push_back(random.Below(1'000'000));
  EXPECT_EQ(draws,
            (std::vector<std::uint32_t>{0, 1, 2, 13, 0, 128, 19813, 4290846340, 632303, 417021}));
}

// A walk reads the numbers a block at a time and says how many it used; what
// it reads and what Below draws afterwards go on from there, as std::mt19937
// makes them, at and across the borders of the blocks of 624.
TEST(Random, NumbersReadInBlocksAreCountedAsDrawn) {
  platform::Random random(1);
  std::mt19937 reference(1);
  const auto belowMax = [&reference] {
    const std::uint32_t next = reference();
    return next == 0 ? 0 : next - 1;
  };
  for (const std::size_t take :
       {std::size_t{1}, std::size_t{622}, std::size_t{1}, std::size_t{624}, std::size_t{0},
        std::size_t{300}, std::size_t{1000}, std::size_t{1}}) {
    SCOPED_TRACE(take);
    const std::span<const std::uint32_t> pending = random.Pending();
    ASSERT_FALSE(pending.empty());
    const std::size_t used = std::min(take, pending.size());
    for (std::size_t i = 0; i < used; ++i) ASSERT_EQ(pending[i], reference()) << i;
    random.Drawn(used);
    EXPECT_EQ(random.Below(0xffffffffu), belowMax());
  }
}

}  // namespace
