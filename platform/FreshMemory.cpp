// SPDX-License-Identifier: MIT
#include "FreshMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

// Since Linux 5.14; older systems refuse it, and the pages then come one by one.
constexpr int PopulateWrite = 23;
// Below this a buffer's pages are few, and most are in use already.
constexpr std::size_t Worthwhile = std::size_t{256} << 10;

}  // namespace

void ProvideForWriting(char* data, std::size_t bytes) {
  if (bytes < Worthwhile) return;
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, PopulateWrite);
}

}  // namespace platform
