// SPDX-License-Identifier: MIT
#pragma once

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

#include "platform/FileIo.h"
#include "support/TempFolder.h"

namespace testsupport {

// Records what a file looks like around a save and gives a test its own temporary folder. A test
// can take FactsOf a path before and after saving and compare the two FileFacts as a whole;
// operator<< then describes a mismatch, showing attribute values by their size. NamesIn returns a
// set, so the order in which the directory yields its entries does not matter. TemporaryFolderAt
// changes TMPDIR for the whole process as long as it lives.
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

  friend bool operator==(const FileFacts&, const FileFacts&) = default;
};

inline FileFacts FactsOf(const std::string& path) {
  FileFacts facts;
  struct stat st {};
  // A path that stat cannot reach gives the default facts, with links 0.
  if (::stat(path.c_str(), &st) != 0) return facts;
  // The mask drops the file type and keeps the permissions with the set-user-ID, set-group-ID and
  // sticky bits.
  facts = {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink, {}};
  std::vector<char> names(64 * 1024);
  const ssize_t length = ::listxattr(path.c_str(), names.data(), names.size());
  // listxattr packs the names one after another, each ended by a NUL: for "user.a" and "user.b"
  // the length is 14 and at takes 0 and 7. A result of -1 skips the loop and leaves the attributes
  // empty.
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
  return out;
}

// Points the temporary folder, where a save keeps a copy when the target's
// folder takes none, at a folder of the test's own.
class TemporaryFolderAt {
 public:
  explicit TemporaryFolderAt(const std::string& folder) {
    // Copied at once, since setenv may invalidate the pointer getenv returned.
    if (const char* before = std::getenv("TMPDIR")) before_ = before;
    std::filesystem::create_directories(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderAt() {
    if (before_) {
      ::setenv("TMPDIR", before_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  // A copy would restore TMPDIR a second time, at the end of its own life.
  TemporaryFolderAt(const TemporaryFolderAt&) = delete;
  TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

 private:
  // No value means TMPDIR was unset, which differs from set but empty.
  std::optional<std::string> before_;
};

}  // namespace testsupport
