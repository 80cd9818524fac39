// SPDX-License-Identifier: MIT
#include "DataFolder.h"

#include <filesystem>
#include <system_error>

namespace klikan {

// Prefers the installed data folder, for /usr/bin that is /usr/share/cliquen/, and otherwise
// returns programFolder unchanged. A lookup that fails counts as absent instead of throwing.
std::string DataFolder(const std::string& programFolder) {
  const std::filesystem::path installed =
      (std::filesystem::path(programFolder) / ".." / "share" / "cliquen").lexically_normal();
  std::error_code ec;
  if (std::filesystem::is_directory(installed, ec)) return installed.string() + "/";
  return programFolder;
}

}  // namespace klikan
