// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace testsupport {

inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// What a save must not change about a file besides its content.
struct FileFacts {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
  nlink_t links = 0;
  // Extended attributes by name; the access list is "system.posix_acl_access".
  std::map<std::string, std::string> attributes;
  // The flags a user gives a file, as with "chattr +d".
  int flags = 0;

  friend bool operator==(const FileFacts&, const FileFacts&) = default;
};

inline FileFacts FactsOf(const std::string& path) {
  FileFacts facts;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return facts;
  facts = {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink, {}, 0};
  if (const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
    if (::ioctl(fd, FS_IOC_GETFLAGS, &facts.flags) == 0) facts.flags &= FS_NODUMP_FL;
    ::close(fd);
  }
  std::vector<char> names(64 * 1024);
  const ssize_t length = ::listxattr(path.c_str(), names.data(), names.size());
  for (ssize_t at = 0; at < length;) {
    const std::string name(names.data() + at);
    std::string value(64 * 1024, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    facts.attributes[name] = value;
    at += static_cast<ssize_t>(name.size()) + 1;
  }
  return facts;
}

inline std::ostream& operator<<(std::ostream& out, const FileFacts& facts) {
  out << "owner " << facts.owner << ", group " << facts.group << ", mode 0" << std::oct
      << facts.mode << std::dec << ", links " << facts.links << ", attributes";
  for (const auto& [name, value] : facts.attributes)
    out << ' ' << name << '(' << value.size() << ')';
  return out << ", flags " << facts.flags;
}

// Points the state folder, where saves keep their records and the copies a
// folder takes none of, at a folder of the test's own.
class StateFolderAt {
 public:
  explicit StateFolderAt(const std::string& folder) : folder_(folder + "/cliquen") {
    if (const char* before = std::getenv("XDG_STATE_HOME")) before_ = before;
    std::filesystem::create_directories(folder);
    ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
  }
  ~StateFolderAt() {
    if (before_) {
      ::setenv("XDG_STATE_HOME", before_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }
  StateFolderAt(const StateFolderAt&) = delete;
  StateFolderAt& operator=(const StateFolderAt&) = delete;

  // What saves left there.
  std::set<std::string> Left() const {
    return std::filesystem::exists(folder_) ? NamesIn(folder_) : std::set<std::string>{};
  }

 private:
  std::string folder_;
  std::optional<std::string> before_;
};

}  // namespace testsupport
