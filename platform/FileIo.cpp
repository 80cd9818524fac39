// SPDX-License-Identifier: MIT
#include "FileIo.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "SaveCalls.h"
#include "SaveReasons.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Pieces = std::span<const std::string_view>;
using Attributes = std::vector<std::pair<std::string, std::string>>;

constexpr const char* OldKept = " Die alte Datei ist unverändert.";

// The file flags a user may give a file, which a new file takes over.
constexpr int KeptFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                          FS_NOATIME_FL | FS_NOCOMP_FL | FS_NOCOW_FL;

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Where a chain of symbolic links ends; a dangling link names the file to create.
std::string ResolveLinks(std::string path) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path = (target.is_absolute() ? target : fs::path(path).parent_path() / target).string();
  }
  return path;  // a loop of links: looking at it reports it
}

FileId IdOf(const struct stat& st) {
  return {st.st_dev, st.st_ino};
}

off_t SizeOf(Pieces pieces) {
  off_t size = 0;
  for (const std::string_view piece : pieces) size += static_cast<off_t>(piece.size());
  return size;
}

std::string NameOf(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// A file's extended attributes, its access list among them.
bool ReadAttributes(const std::string& path, Attributes& attributes) {
  const ssize_t length = ::listxattr(path.c_str(), nullptr, 0);
  if (length < 0) return errno == ENOTSUP;
  std::vector<char> names(static_cast<std::size_t>(length));
  const ssize_t got = ::listxattr(path.c_str(), names.data(), names.size());
  if (got < 0) return false;
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    const ssize_t size = ::getxattr(path.c_str(), name, nullptr, 0);
    if (size < 0) return false;
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t read = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (read < 0) return false;
    value.resize(static_cast<std::size_t>(read));
    attributes.emplace_back(name, std::move(value));
  }
  return true;
}

const std::string* ValueOf(const Attributes& attributes, const std::string& name) {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

int FlagsOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  int flags = 0;
  if (fd < 0) return 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
  ::close(fd);
  return flags;
}

bool NoNamelessFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool Refused(int error) {
  return error == EACCES || error == EPERM;
}

// The steps of one save.
class Saver {
 public:
  explicit Saver(const SaveHook& hook) : calls_(hook) {}

  bool Save(const std::string& path, Pieces bytes, std::string* error);

 private:
  // InPlace means that the target is still untouched and no temporary file is left, so
  // WriteInPlace may start afresh.
  enum class Outcome { Saved, Failed, InPlace };

  bool TakeOver(int fd, const std::string& target, const struct stat& old);
  bool KeepMode(int fd, const struct stat& old);
  Outcome Replace(const std::string& target, Pieces bytes, const struct stat* old, int& why);
  int KeepCopy(int fd, off_t size, const SaveRecord& record);
  bool WriteInPlace(const std::string& target, Pieces bytes, const struct stat& old,
                    std::string* error);

  SaveCalls calls_;
};

// Gives the new file everything of the old one but its content; false where
// the system does not let it, and the old file is written in place instead.
bool Saver::TakeOver(int fd, const std::string& target, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      !calls_.Own(fd, old.st_uid, old.st_gid)) {
    return false;
  }
  // A folder's default access list would otherwise give the new file one the old lacks.
  Attributes theirs;
  Attributes ours;
  if (!ReadAttributes(target, theirs) || !ReadAttributes(NameOf(fd), ours)) return false;
  for (const auto& [name, value] : ours) {
    if (!ValueOf(theirs, name) && !calls_.DropAttribute(fd, name.c_str())) return false;
  }
  for (const auto& [name, value] : theirs) {
    const std::string* present = ValueOf(ours, name);
    if ((!present || *present != value) &&
        !calls_.Attribute(fd, name.c_str(), value.data(), value.size())) {
      return false;
    }
  }
  if (const int flags = FlagsOf(target) & KeptFlags) {
    int current = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &current) != 0 || !calls_.Flags(fd, current | flags)) {
      return false;
    }
  }
  return true;
}

// After the owner and after the content: a change of owner, and a write by
// anyone but root, take the set-user-id and set-group-id bits away.
bool Saver::KeepMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_mode & 07777) != (old.st_mode & 07777) &&
      (!calls_.Permit(fd, old.st_mode & 07777) || ::fstat(fd, &now) != 0)) {
    return false;
  }
  return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The new content goes to a nameless file, which takes the target's name once
// whole. A name it has on the way (a temporary one before the rename) is in the
// record, so that the next start removes it if the save ends there.
Saver::Outcome Saver::Replace(const std::string& target, Pieces bytes, const struct stat* old,
                              int& why) {
  const std::string folder = FolderOf(target);
  const mode_t mode = old ? 0600 : 0666;
  SaveRecord record;
  record.target = target;
  std::string named;
  int fd = calls_.OpenNameless(folder, O_RDWR, mode);
  if (fd < 0 && NoNamelessFiles(errno)) {
    named = TemporaryName(folder, target, "");
    record.temporary = named;
    calls_.StartRecord(record);
    fd = calls_.CreateNamed(named, O_RDWR, mode);
  }
  if (fd < 0) {
    why = errno;
    calls_.EndRecord();
    return old && Refused(why) ? Outcome::InPlace : Outcome::Failed;
  }
  const auto discard = [&](Outcome outcome) {
    why = errno;
    ::close(fd);
    if (!named.empty()) ::unlink(named.c_str());
    calls_.EndRecord();
    return outcome;
  };
  if (old && !TakeOver(fd, target, *old)) return discard(Outcome::InPlace);
  if (!calls_.Write(fd, bytes)) return discard(Outcome::Failed);
  if (old && !KeepMode(fd, *old)) return discard(Outcome::InPlace);
  struct stat made {};
  if (!calls_.Sync(fd) || ::fstat(fd, &made) != 0) return discard(Outcome::Failed);
  if (named.empty() && !old) {
    // Nothing has the name yet: the link gives the whole file its name at once.
    if (!calls_.Link(fd, target)) return discard(Outcome::Failed);
    ::close(fd);
    return Outcome::Saved;
  }
  if (named.empty()) {
    record.temporary = TemporaryName(folder, target, "");
    record.written = IdOf(made);
    // Without a state folder the save goes on; only a stop right here would leave the temporary.
    calls_.StartRecord(record);
    if (!calls_.Link(fd, record.temporary)) return discard(Outcome::Failed);
    named = record.temporary;
  } else {
    calls_.MarkWritten(IdOf(made));
  }
  if (!calls_.Rename(named, target)) {
    return discard(old && Refused(errno) ? Outcome::InPlace : Outcome::Failed);
  }
  ::close(fd);
  calls_.EndRecord();
  return Outcome::Saved;
}

// The old content, whole and synced, under the copy's name; its descriptor, or -1.
int Saver::KeepCopy(int fd, off_t size, const SaveRecord& record) {
  const std::string folder = FolderOf(record.copy);
  bool nameless = true;
  int copyFd = calls_.OpenNameless(folder, O_RDWR, 0600);
  if (copyFd < 0 && NoNamelessFiles(errno)) {
    nameless = false;
    copyFd = calls_.CreateNamed(record.part, O_RDWR, 0600);
  }
  if (copyFd < 0) return -1;
  const bool kept =
      calls_.Copy(fd, copyFd, size) && calls_.Sync(copyFd) &&
      (nameless ? calls_.Link(copyFd, record.copy) : calls_.Rename(record.part, record.copy));
  if (kept) return copyFd;
  const int why = errno;
  ::close(copyFd);
  if (!nameless) ::unlink(record.part.c_str());
  errno = why;
  return -1;
}

// The record comes first, then the copy of the old content, then the new
// content; the record is marked when that is synced, and goes last.
bool Saver::WriteInPlace(const std::string& target, Pieces bytes, const struct stat& old,
                         std::string* error) {
  const int fd = calls_.Open(SaveStep::OpenTarget, target, O_RDWR | O_NOFOLLOW | O_NONBLOCK);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || IdOf(st) != IdOf(old) || !S_ISREG(st.st_mode)) {
    const int why = fd < 0 ? errno : NotARegularFile;
    if (fd >= 0) ::close(fd);
    SetError(error, ReasonText(why) + OldKept);
    return false;
  }
  const auto noCopy = [&](int why) {
    ::close(fd);
    calls_.EndRecord();
    SetError(error,
             "Es lässt sich keine Kopie der alten Datei anlegen. " + ReasonText(why) + OldKept);
    return false;
  };
  const std::string folder = FolderOf(target);
  const std::string copyFolder =
      ::access(folder.c_str(), W_OK | X_OK) == 0 ? folder : StateFolder();
  if (copyFolder.empty()) return noCopy(ENOENT);
  if (!MakeFolders(copyFolder)) return noCopy(errno);
  SaveRecord record;
  record.target = target;
  record.file = IdOf(st);
  record.part = TemporaryName(copyFolder, target, "~~");
  record.copy = record.part.substr(0, record.part.size() - 1);
  if (!calls_.StartRecord(record)) return noCopy(errno);
  const int copyFd = KeepCopy(fd, st.st_size, record);
  if (copyFd < 0) return noCopy(errno);

  const off_t size = SizeOf(bytes);
  // Room first, so that a full disk shows before a byte of the old content is overwritten.
  const bool written =
      calls_.Reserve(fd, size) && calls_.Write(fd, bytes) && calls_.Truncate(fd, size);
  // Where the write took the set-group-id bit away, it goes back if the system lets us.
  if (written) KeepMode(fd, st);
  if (written && calls_.Sync(fd)) {
    const bool marked = calls_.MarkWritten(record.file);
    const bool copyGone = calls_.Remove(record.copy);
    if (copyGone || marked) {
      ::close(fd);
      ::close(copyFd);
      // A copy left with the mark: the next start removes it and keeps the new content.
      if (copyGone) {
        calls_.EndRecord();
      } else {
        calls_.LeaveRecord();
      }
      return true;
    }
    // Unmarked, with the copy still there, the next start would put the old
    // content back: so it goes back now, and the save has failed.
  }
  const int why = errno;
  const bool restored =
      calls_.Copy(copyFd, fd, st.st_size) && calls_.Truncate(fd, st.st_size) && calls_.Sync(fd);
  ::close(fd);
  ::close(copyFd);
  if (restored) {
    ::unlink(record.copy.c_str());
    calls_.EndRecord();
    SetError(error, ReasonText(why) + OldKept);
  } else {
    calls_.LeaveRecord();
    SetError(error, ReasonText(why) + " Der alte Inhalt steht in \"" + record.copy +
                        "\"; beim nächsten Start wird er zurückgeschrieben.");
  }
  return false;
}

bool Saver::Save(const std::string& path, Pieces bytes, std::string* error) {
  const std::string target = ResolveLinks(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  const auto fail = [&](int why, bool kept) {
    SetError(error, ReasonText(why) + (kept ? OldKept : ""));
    return false;
  };
  if (!exists && errno != ENOENT) return fail(errno, false);
  if (exists && S_ISDIR(st.st_mode)) return fail(EISDIR, false);
  if (exists && !S_ISREG(st.st_mode)) return fail(NotARegularFile, false);
  if (exists && ::access(target.c_str(), W_OK) != 0) return fail(errno, true);
  // A new file would leave the other names with the old content.
  if (exists && st.st_nlink > 1) return WriteInPlace(target, bytes, st, error);
  int why = 0;
  switch (Replace(target, bytes, exists ? &st : nullptr, why)) {
    case Outcome::Saved:
      return true;
    case Outcome::Failed:
      if (exists && (why == ENOSPC || why == EDQUOT)) {
        SetError(error,
                 ReasonText(why) + " Die neue Datei braucht Platz neben der alten." + OldKept);
        return false;
      }
      return fail(why, exists);
    case Outcome::InPlace:
      break;
  }
  return WriteInPlace(target, bytes, st, error);
}

RecoveryListener& Listener() {
  static RecoveryListener listener;
  return listener;
}

void RecoverAndTell() {
  const std::vector<std::string> done = RecoverInterruptedSaves();
  if (!done.empty() && Listener()) Listener()(done);
}

}  // namespace

bool SaveFile(const std::string& path, std::string_view bytes, std::string* error) {
  return SaveFile(path, std::span(&bytes, 1), error, SaveHook());
}

bool SaveFile(const std::string& path, std::string_view bytes, std::string* error,
              const SaveHook& hook) {
  return SaveFile(path, std::span(&bytes, 1), error, hook);
}

bool SaveFile(const std::string& path, std::span<const std::string_view> pieces,
              std::string* error) {
  return SaveFile(path, pieces, error, SaveHook());
}

bool SaveFile(const std::string& path, std::span<const std::string_view> pieces, std::string* error,
              const SaveHook& hook) {
  RecoverAndTell();
  return Saver(hook).Save(path, pieces, error);
}

void SetRecoveryListener(RecoveryListener listener) {
  Listener() = std::move(listener);
}

bool ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& consume,
                      std::string* error) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SetError(error, ReasonText(errno));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    SetError(error, ReasonText(S_ISDIR(st.st_mode) ? EISDIR : NotARegularFile));
    ::close(fd);
    return false;
  }
  char buffer[64 * 1024];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ReasonText(errno));
      ok = false;
      break;
    }
    if (n == 0 || !consume(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  ::close(fd);
  return ok;
}

std::string ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without the link the working directory stands in, still with its trailing slash, so callers
  // can append a file name either way.
  if (ec) return "./";
  return exe.parent_path().string() + "/";
}

}  // namespace platform
