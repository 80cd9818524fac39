// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "FileIo.h"
#include "SaveRecord.h"

namespace platform {

// A free name in folder, made of the file's name, a dot, six random letters and
// the ending; the name is shortened so that it stays within the system's limit.
std::string TemporaryName(const std::string& folder, const std::string& file,
                          std::string_view ending);
std::string FolderOf(const std::string& file);
bool MakeFolders(const std::string& folder);

// The system calls by which a save changes the disk, each asked of the hook
// first. A call that fails leaves its error in errno.
class SaveCalls {
 public:
  explicit SaveCalls(SaveHook hook) : hook_(std::move(hook)) {}
  ~SaveCalls() { LeaveRecord(); }
  SaveCalls(const SaveCalls&) = delete;
  SaveCalls& operator=(const SaveCalls&) = delete;

  bool Allowed(SaveStep step);
  int Open(SaveStep step, const std::string& path, int flags, mode_t mode = 0);
  // A nameless file in folder, where the system makes one and /proc can name it.
  int OpenNameless(const std::string& folder, int flags, mode_t mode);
  int CreateNamed(const std::string& path, int flags, mode_t mode);
  bool Write(int fd, std::string_view bytes, off_t offset);
  bool Write(int fd, std::span<const std::string_view> pieces);
  // The first size bytes of from, into to; fails on a file that ends sooner.
  bool Copy(int from, int to, off_t size);
  bool Reserve(int fd, off_t size);
  bool Truncate(int fd, off_t size);
  bool Sync(int fd);
  bool Link(int fd, const std::string& name);
  bool Rename(const std::string& from, const std::string& to);
  bool Remove(const std::string& path);
  bool Own(int fd, uid_t owner, gid_t group);
  bool Permit(int fd, mode_t mode);
  bool Attribute(int fd, const char* name, const void* value, std::size_t size);
  bool DropAttribute(int fd, const char* name);
  bool Flags(int fd, int flags);

  // Writes the record into the state folder, whole or not at all, and keeps it
  // locked while the save runs; false where there is no state folder.
  bool StartRecord(const SaveRecord& record);
  bool MarkWritten(FileId file);
  // The save is done: the record goes.
  void EndRecord();
  // Something of the save is left on the disk: the record stays for the next start.
  void LeaveRecord();

 private:
  SaveHook hook_;
  int recordFd_ = -1;
  std::string recordName_;
  off_t recordSize_ = 0;
};

}  // namespace platform
