// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace testsupport {

// Removes a folder with everything in it, also below folders a test made
// read-only or closed, which would otherwise stay behind for anyone not root.
inline void RemoveTree(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory(ec) && !entry.is_symlink(ec)) RemoveTree(entry.path());
  }
  fs::remove_all(folder, ec);
}

}  // namespace testsupport
