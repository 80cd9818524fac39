// SPDX-License-Identifier: MIT
#include "platform/FreshMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Pages provided for writing keep what was written to them before, at every
// alignment and on both sides of the size at which the system is asked.
TEST(FreshMemory, ProvidingABufferKeepsItsBytesAndLeavesItWritable) {
  for (const std::size_t bytes :
       {std::size_t{1000}, std::size_t{256} << 10, std::size_t{3} << 20}) {
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1}, std::size_t{4095}}) {
      std::string buffer(bytes + offset, '\0');
      for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<char>('a' + i % 26);
      const std::string before = buffer;
      platform::ProvideForWriting(buffer.data() + offset, bytes);
      EXPECT_EQ(buffer, before) << bytes << " bytes at " << offset;
      buffer.assign(buffer.size(), 'k');
      EXPECT_EQ(buffer, std::string(bytes + offset, 'k'));
    }
  }
}

}  // namespace
