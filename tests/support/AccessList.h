// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// An access list as the system stores it in system.posix_acl_access, entries
// of tag, rights and id: the owner may read and write, so may user 4242, the
// group may read, the others have the rights given.
inline std::string AccessListWithUser4242(std::uint16_t othersRights) {
  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  const auto entry = [&put](std::uint16_t tag, std::uint16_t rights, std::uint32_t id) {
    put(tag, 2);
    put(rights, 2);
    put(id, 4);
  };
  constexpr std::uint32_t NoId = 0xffffffff;
  put(2, 4);
  entry(0x01, 6, NoId);             // owner
  entry(0x02, 6, 4242);             // user 4242
  entry(0x04, 4, NoId);             // group
  entry(0x10, 6, NoId);             // mask
  entry(0x20, othersRights, NoId);  // others
  return bytes;
}

}  // namespace testsupport
