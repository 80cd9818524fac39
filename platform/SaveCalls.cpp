// SPDX-License-Identifier: MIT
#include "SaveCalls.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <vector>

namespace platform {

namespace {

// Small pieces, so that a full disk or a stopped save can strike in the middle.
constexpr std::size_t ChunkBytes = 64 * 1024;

// A synced file can still lose its name in a crash until its folder is synced too. Failures are
// ignored, because the change itself has already been made.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string ProcName(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

std::string TemporaryName(const std::string& folder, const std::string& file,
                          std::string_view ending) {
  constexpr std::size_t Letters = 6;
  const std::string name = std::filesystem::path(file).filename().string();
  // The limit counts bytes, and the 1 is for the dot: with a NAME_MAX of 255 and an ending of five
  // bytes, 243 bytes of the name are kept.
  std::string pattern = folder + "/" + name.substr(0, NAME_MAX - 1 - Letters - ending.size());
  static std::mt19937 random(std::random_device{}());
  static constexpr char Alphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  pattern += '.';
  // The size of the array includes the closing zero, which must not be drawn.
  for (std::size_t i = 0; i < Letters; ++i) pattern += Alphabet[random() % (sizeof Alphabet - 1)];
  pattern += ending;
  return pattern;
}

std::string FolderOf(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  // A bare file name has no parent path; the dot stands for the current folder, so that the result
  // can be opened and extended.
  return folder.empty() ? "." : folder;
}

bool MakeFolders(const std::string& folder) {
  std::error_code ec;
  // The error is not looked at: if a parent is still missing, mkdir fails next and leaves the
  // reason in errno.
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
  // Only its user may look into it: it holds the names of his files and copies of them.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // EEXIST also comes when a plain file has the name, so an existing entry must prove to be a
  // folder.
  if (!std::filesystem::is_directory(folder, ec)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

// The hook returns 0 to let a step go ahead; another value becomes errno, so the caller sees a
// refusal just like a failed system call.
bool SaveCalls::Allowed(SaveStep step) {
  if (!hook_) return true;
  const int refusal = hook_(step);
  if (refusal == 0) return true;
  errno = refusal;
  return false;
}

int SaveCalls::Open(SaveStep step, const std::string& path, int flags, mode_t mode) {
  return Allowed(step) ? ::open(path.c_str(), flags | O_CLOEXEC, mode) : -1;
}

int SaveCalls::OpenNameless(const std::string& folder, int flags, mode_t mode) {
  // A nameless file is named through /proc; without it, it could never get a name.
  if (::access("/proc/self/fd", X_OK) != 0) {
    // StartRecord answers a failure here by creating a named file instead.
    errno = EOPNOTSUPP;
    return -1;
  }
  // The flags must ask for write access and leave out O_EXCL, which would keep Link from naming
  // the file later.
  return Open(SaveStep::OpenNameless, folder, flags | O_TMPFILE, mode);
}

int SaveCalls::CreateNamed(const std::string& path, int flags, mode_t mode) {
  // O_EXCL makes an existing name, even a symbolic link, fail with EEXIST instead of being opened.
  return Open(SaveStep::OpenNamed, path, flags | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
}

// The hook is asked before each piece, so 150000 bytes make three steps of 65536, 65536 and 18928.
// A short write just moves done on, and the next round sends the rest.
bool SaveCalls::Write(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (!Allowed(SaveStep::Write)) return false;
    const std::size_t piece = std::min(ChunkBytes, bytes.size() - done);
    const ssize_t n = ::pwrite(fd, bytes.data() + done, piece, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Lays the pieces end to end from the start of the file: sizes 10 and 20 go to offsets 0 and 10.
bool SaveCalls::Write(int fd, std::span<const std::string_view> pieces) {
  off_t offset = 0;
  for (const std::string_view piece : pieces) {
    if (!Write(fd, piece, offset)) return false;
    offset += static_cast<off_t>(piece.size());
  }
  return true;
}

bool SaveCalls::Copy(int from, int to, off_t size) {
  std::vector<char> buffer(ChunkBytes);
  off_t done = 0;
  while (done < size) {
    if (!Allowed(SaveStep::Read)) return false;
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - done, ChunkBytes));
    const ssize_t n = ::pread(from, buffer.data(), wanted, done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;  // the file was cut short while we read it
      return false;
    }
    // Only the bytes really read are passed on, to the same offset they came from; the next round
    // reads on from there.
    if (!Write(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)), done)) {
      return false;
    }
    done += n;
  }
  return true;
}

bool SaveCalls::Reserve(int fd, off_t size) {
  // fallocate refuses a length of zero.
  if (size == 0) return true;
  if (!Allowed(SaveStep::Reserve)) return false;
  // Claims the disk space without changing the file's length, so a full disk shows before data is
  // written. A file system that cannot reserve is no obstacle to the save.
  return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 || errno == EOPNOTSUPP;
}

bool SaveCalls::Truncate(int fd, off_t size) {
  return Allowed(SaveStep::Truncate) && ::ftruncate(fd, size) == 0;
}

bool SaveCalls::Sync(int fd) {
  return Allowed(SaveStep::Sync) && ::fsync(fd) == 0;
}

bool SaveCalls::Link(int fd, const std::string& name) {
  if (!Allowed(SaveStep::Link)) return false;
  // The name under /proc is a link to the open file; without AT_SYMLINK_FOLLOW the link itself
  // would be the source. An existing name is not replaced but fails with EEXIST.
  if (::linkat(AT_FDCWD, ProcName(fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    return false;
  }
  SyncFolder(FolderOf(name));
  return true;
}

bool SaveCalls::Rename(const std::string& from, const std::string& to) {
  if (!Allowed(SaveStep::Rename) || ::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(FolderOf(to));
  return true;
}

bool SaveCalls::Remove(const std::string& path) {
  if (!Allowed(SaveStep::Remove) || ::unlink(path.c_str()) != 0) return false;
  SyncFolder(FolderOf(path));
  return true;
}

// Changing the owner can clear the set-user-ID and set-group-ID bits, so Permit belongs after Own.
bool SaveCalls::Own(int fd, uid_t owner, gid_t group) {
  return Allowed(SaveStep::Own) && ::fchown(fd, owner, group) == 0;
}

bool SaveCalls::Permit(int fd, mode_t mode) {
  return Allowed(SaveStep::Permit) && ::fchmod(fd, mode) == 0;
}

bool SaveCalls::Attribute(int fd, const char* name, const void* value, std::size_t size) {
  return Allowed(SaveStep::Attribute) && ::fsetxattr(fd, name, value, size, 0) == 0;
}

bool SaveCalls::DropAttribute(int fd, const char* name) {
  return Allowed(SaveStep::Attribute) && ::fremovexattr(fd, name) == 0;
}

// The flags given replace the whole set, so those to be kept must be passed again.
bool SaveCalls::Flags(int fd, int flags) {
  return Allowed(SaveStep::Attribute) && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
}

bool SaveCalls::StartRecord(const SaveRecord& record) {
  const std::string folder = StateFolder();
  if (folder.empty()) {
    errno = ENOENT;
    return false;
  }
  if (!MakeFolders(folder)) return false;
  const std::string bytes = EncodeRecord(record);
  std::string part;
  int fd = OpenNameless(folder, O_RDWR, 0600);
  if (fd < 0) {
    part = TemporaryName(folder, std::string(RecordPrefix), PartEnding);
    fd = CreateNamed(part, O_RDWR, 0600);
  }
  if (fd < 0) return false;
  // Locked while the save runs, so that another program's start leaves it alone.
  ::flock(fd, LOCK_EX);
  const std::string name = TemporaryName(folder, std::string(RecordPrefix), "");
  // The bytes are synced before the file gets its final name, so a crash cannot leave half a
  // record under that name.
  const bool made =
      Write(fd, bytes, 0) && Sync(fd) && (part.empty() ? Link(fd, name) : Rename(part, name));
  if (!made) {
    // Cleaning up may overwrite errno, so the reason is kept aside. A nameless file needs no
    // unlink; it vanishes when closed.
    const int why = errno;
    if (!part.empty()) ::unlink(part.c_str());
    ::close(fd);
    errno = why;
    return false;
  }
  // The descriptor stays open because the lock lasts only as long as it does, and MarkWritten
  // writes through it.
  recordFd_ = fd;
  recordName_ = name;
  recordSize_ = static_cast<off_t>(bytes.size());
  return true;
}

bool SaveCalls::MarkWritten(FileId file) {
  if (recordFd_ < 0) return false;
  // The mark goes right behind the record as first written; on failure, cutting the file back to
  // that size removes what was added.
  if (Write(recordFd_, WrittenMark(file), recordSize_) && Sync(recordFd_)) return true;
  // A mark that may not be on the disk is taken back: the save goes on as if unmarked.
  const int why = errno;
  if (::ftruncate(recordFd_, recordSize_) == 0) ::fsync(recordFd_);
  errno = why;
  return false;
}

void SaveCalls::EndRecord() {
  if (recordFd_ < 0) return;
  // The name goes while the lock is still held, so another start does not find the record unlocked
  // in between.
  Remove(recordName_);
  LeaveRecord();
}

void SaveCalls::LeaveRecord() {
  if (recordFd_ < 0) return;
  ::close(recordFd_);
  // Closing released the lock; -1 turns later calls, the destructor's among them, into no-ops.
  recordFd_ = -1;
}

}  // namespace platform
