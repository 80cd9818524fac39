// SPDX-License-Identifier: MIT
#include "platform/Pace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "support/TestClock.h"

namespace {

using std::chrono::milliseconds;

// Moves a test clock through fixed times and checks at each whether an update is due.
TEST(Pace, LetsAnUpdateThroughOnceAnIntervalCountedFromTheLastOneLetThrough) {
  testsupport::TestClock clock;
  platform::Pace pace(clock, milliseconds(250));
  // Refused calls do not shift the interval: after 250 the call at 499 is refused, 600 passes, and
  // the next is due at 850, not 750.
  const std::vector<std::pair<int, bool>> asked{
      {0, true},    {100, false}, {249, false}, {250, true}, {251, false},
      {499, false}, {600, true},  {849, false}, {850, true}, {850, false},
  };
  for (const auto& [at, due] : asked) {
    clock.At(milliseconds(at));
    EXPECT_EQ(pace.Due(), due) << at;
  }
}

}  // namespace
