#include "heuristic/RandomWalk.h"

#include <gtest/gtest.h>

namespace {

TEST(IncrementCounter, AddsOneToTheDecimalText) {
  platform::TextList counters{"0", "9", "7999999"};
  heuristic::IncrementCounter(counters, 1);
  heuristic::IncrementCounter(counters, 2);
  EXPECT_EQ(counters, (platform::TextList{"0", "10", "8000000"}));
}

}  // namespace
