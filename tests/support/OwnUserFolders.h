// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RemoveTree.h"

namespace testsupport {

// One folder for everything a test process, and the programs and tools it
// starts, would leave for the user: Qt's settings, caches, the saves' records,
// temporary files and, unless the caller chose one, the runtime folder. It
// goes with the process, so a run leaves the home folder and the temporary
// folder as it found them.
class OwnUserFolders {
 public:
  OwnUserFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "klik-run-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    // The user nobody, whom a test of refused access becomes, must reach the
    // test folders made in here and may write a temporary file, as in /tmp.
    ::chmod(root_.c_str(), 0755);
    Point("XDG_CONFIG_HOME", "config", 0700);
    Point("XDG_CACHE_HOME", "cache", 0700);
    // Saves keep their records and some copies in the state folder.
    Point("XDG_STATE_HOME", "state", 0700);
    Point("TMPDIR", "tmp", 01777);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) Point("XDG_RUNTIME_DIR", "runtime", 0700);
  }
  ~OwnUserFolders() {
    if (!root_.empty()) RemoveTree(root_);
  }
  OwnUserFolders(const OwnUserFolders&) = delete;
  OwnUserFolders& operator=(const OwnUserFolders&) = delete;

 private:
  void Point(const char* variable, const char* name, mode_t mode) {
    const std::filesystem::path folder = root_ / name;
    if (::mkdir(folder.c_str(), 0700) == 0 && ::chmod(folder.c_str(), mode) == 0) {
      ::setenv(variable, folder.c_str(), 1);
    }
  }

  std::filesystem::path root_;
};

}  // namespace testsupport
