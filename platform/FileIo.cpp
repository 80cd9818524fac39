// SPDX-License-Identifier: MIT
#include "FileIo.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Small pieces, so that a full disk or a stopped save can strike in the middle.
constexpr std::size_t ChunkBytes = 64 * 1024;

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// The default is evaluated at each call, so ErrnoText() must run before anything else can change
// errno.
std::string ErrnoText(int number = errno) {
  return std::strerror(number);
}

// The mask can only be read by setting it, so it is set to 0 and put back at once.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Where a chain of symbolic links ends; a dangling link names the file to create.
fs::path ResolveLinks(fs::path path) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    // A relative target counts from the link's own folder: a link /a/b to ../c leads to /a/../c.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;  // a loop of links: looking at it reports it
}

// A bare name such as "list.txt" has an empty parent, which open() would not accept as a folder.
std::string FolderOf(const fs::path& file) {
  const std::string folder = file.parent_path().string();
  return folder.empty() ? "." : folder;
}

// Syncing a file does not by itself secure its entry in the folder. Failure is ignored, because
// the content has been synced by then.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A free name in folder, made of the file's name, a dot, six random letters and
// the ending; the file's name is shortened so that it stays within the system's limit.
std::string TemporaryName(const std::string& folder, const fs::path& file,
                          std::string_view ending) {
  // With a NAME_MAX of 255 and the ending "~", at most 247 bytes of the old name are kept: 255 - 1
  // - 6 - 1.
  constexpr std::size_t Letters = 6;
  const std::string name = file.filename().string();
  std::string pattern =
      (fs::path(folder) / name.substr(0, NAME_MAX - 1 - Letters - ending.size())).string();
  static std::mt19937 random(std::random_device{}());
  static constexpr char Alphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  pattern += '.';
  for (std::size_t i = 0; i < Letters; ++i) pattern += Alphabet[random() % (sizeof Alphabet - 1)];
  pattern += ending;
  return pattern;
}

// With no buffer, listxattr only returns the length of the name list. An error, such as a file
// system without attributes, counts as having none.
bool HasExtendedAttributes(const std::string& path) {
  return ::listxattr(path.c_str(), nullptr, 0) > 0;
}

// The bytes of a save, in pieces that follow one another: a list of hundreds of
// megabytes is written line by line, never copied into one text first.
struct Pieces {
  // Only views: the caller's text must stay alive and unchanged until the save returns.
  std::span<const std::string_view> parts;
  std::size_t Size() const {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    return size;
  }
};

// The calls of one save, each asked of the hook first.
class Saver {
 public:
  explicit Saver(const SaveHook& hook) : hook_(hook) {}

  bool Save(const std::string& path, Pieces bytes, std::string* error);

 private:
  // InPlace means that the target is still untouched and no temporary file is left, so
  // WriteInPlace may start afresh.
  enum class Outcome { Saved, Failed, InPlace };

  // A refusal is put into errno, so callers handle it just like a failed system call. An empty
  // hook allows every step.
  bool Allowed(SaveStep step) {
    if (!hook_) return true;
    const int refusal = hook_(step);
    if (refusal == 0) return true;
    errno = refusal;
    return false;
  }
  // The call must return 0 on success and set errno otherwise; it does not run at all when the
  // hook refuses.
  template <class Call>
  bool Do(SaveStep step, Call call) {
    return Allowed(step) && call() == 0;
  }
  int Open(SaveStep step, const std::string& path, int flags, mode_t mode = 0) {
    return Allowed(step) ? ::open(path.c_str(), flags | O_CLOEXEC, mode) : -1;
  }

  bool WriteAt(int fd, std::string_view bytes, off_t offset);
  bool WriteAt(int fd, Pieces bytes);
  bool Copy(int from, int to, off_t size);
  int CreateNamed(const std::string& folder, const fs::path& target, std::string_view ending,
                  int flags, mode_t mode, std::string& name);
  bool LinkOver(int fd, const std::string& target);
  bool TakeOver(int fd, const struct stat& old);
  Outcome Replace(const fs::path& target, Pieces bytes, const struct stat* old, mode_t mode,
                  std::string* error);
  std::string KeepCopy(int fd, off_t size, const fs::path& target, int& copyFd,
                       std::string& reason);
  bool WriteInPlace(const fs::path& target, Pieces bytes, std::string* error);

  const SaveHook& hook_;
};

// pwrite may take fewer bytes than offered, so the loop goes on from what was really written. The
// hook is asked before each attempt, also after an interrupted one.
bool Saver::WriteAt(int fd, std::string_view bytes, off_t offset) {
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

// Each part starts where the one before ended: parts of 5 and 3 bytes go to offsets 0 and 5.
bool Saver::WriteAt(int fd, Pieces bytes) {
  off_t offset = 0;
  for (const std::string_view part : bytes.parts) {
    if (!WriteAt(fd, part, offset)) return false;
    offset += static_cast<off_t>(part.size());
  }
  return true;
}

// Reads and writes at explicit offsets, so the descriptors' own positions play no part.
// WriteInPlace relies on this when it copies back through the same two descriptors.
bool Saver::Copy(int from, int to, off_t size) {
  std::vector<char> buffer(ChunkBytes);
  off_t done = 0;
  while (done < size) {
    if (!Allowed(SaveStep::Read)) return false;
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;  // the file was cut short while we read it
      return false;
    }
    if (!WriteAt(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)), done)) {
      return false;
    }
    done += n;
  }
  return true;
}

// O_EXCL makes creation fail if the name is taken, so no existing file is opened by mistake;
// another name is then tried, up to 100 times. On success name holds the one used, and the caller
// owns the descriptor.
int Saver::CreateNamed(const std::string& folder, const fs::path& target, std::string_view ending,
                       int flags, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(folder, target, ending);
    const int fd = Open(SaveStep::OpenNamed, name, flags | O_CREAT | O_EXCL, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the finished nameless file the target's name, replacing what was there.
bool Saver::LinkOver(int fd, const std::string& target) {
  // The nameless file can be reached through its entry in /proc; AT_SYMLINK_FOLLOW makes linkat
  // link the file itself and not that entry.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (!Allowed(SaveStep::Link)) return false;
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  // linkat does not replace an existing name. The file therefore gets a temporary name first, and
  // rename then puts it over the target in one step.
  if (errno != EEXIST) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TemporaryName(FolderOf(target), target, "");
    if (!Allowed(SaveStep::Link)) return false;
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (Do(SaveStep::Rename, [&] { return ::rename(temp.c_str(), target.c_str()); })) return true;
    // unlink may change errno, and the caller reports the reason for the failed rename.
    const int renameError = errno;
    ::unlink(temp.c_str());
    errno = renameError;
    return false;
  }
  return false;
}

// Whether the new file can be made to look like the old one: its owner and
// group, and no attributes the old one lacks (a folder's default access list).
bool Saver::TakeOver(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  // Ownership is changed only where it differs, since an ordinary user may be refused the call.
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      !Do(SaveStep::Own, [&] { return ::fchown(fd, old.st_uid, old.st_gid); })) {
    return false;
  }
  const ssize_t length = ::flistxattr(fd, nullptr, 0);
  // An empty list leaves nothing to remove, and ENOTSUP means that the file system has no
  // attributes at all.
  if (length <= 0) return length == 0 || errno == ENOTSUP;
  std::vector<char> names(static_cast<std::size_t>(length));
  const ssize_t got = ::flistxattr(fd, names.data(), names.size());
  if (got < 0) return false;
  // The names stand one after another, each ended by a zero byte: "user.a" and "user.b" start at 0
  // and 7, and the loop ends at 14.
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    const char* name = names.data() + at;
    if (::fremovexattr(fd, name) != 0) return false;
    at += std::strlen(name) + 1;
  }
  return true;
}

// Builds the new content in a temporary file in the target's folder and only then gives it the
// target's name, so until that step the old file stays as it was. InPlace is returned only if
// there is an old file, and before any content is written.
Saver::Outcome Saver::Replace(const fs::path& target, Pieces bytes, const struct stat* old,
                              mode_t mode, std::string* error) {
  const std::string folder = FolderOf(target);
  std::string named;  // empty while the temporary file has no name
  int fd = Open(SaveStep::OpenNameless, folder, O_TMPFILE | O_WRONLY, mode);
  // These errors say that nameless files are not available here; a named temporary file does the
  // same work but must be unlinked on failure.
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    fd = CreateNamed(folder, target, "", O_WRONLY, mode, named);
  }
  if (fd < 0) {
    // The folder refuses a new file, but the old one may still be writable. Without an old file
    // there is nothing to fall back on.
    if (old && (errno == EACCES || errno == EPERM)) return Outcome::InPlace;
    SetError(error, ErrnoText());
    return Outcome::Failed;
  }
  // Closing is enough to make a nameless file vanish; a named one must be removed too. errno is
  // kept for the message that follows.
  const auto discard = [&] {
    const int why = errno;
    ::close(fd);
    if (!named.empty()) ::unlink(named.c_str());
    errno = why;
  };
  if (old && !TakeOver(fd, *old)) {
    discard();
    return Outcome::InPlace;
  }
  // The order matters. The mode is set after TakeOver, because a change of owner can clear
  // set-user-ID bits, and because the umask may have narrowed the mode at opening. The sync comes
  // before the new name, so that the name does not lead to content that is not yet on the disk.
  bool ok = WriteAt(fd, bytes) && Do(SaveStep::Permit, [&] { return ::fchmod(fd, mode); }) &&
            Do(SaveStep::Sync, [&] { return ::fsync(fd); });
  if (ok) {
    ok = named.empty()
             ? LinkOver(fd, target.string())
             : Do(SaveStep::Rename, [&] { return ::rename(named.c_str(), target.c_str()); });
  }
  if (!ok) {
    discard();
    SetError(error, ErrnoText());
    return Outcome::Failed;
  }
  ::close(fd);
  SyncFolder(folder);
  return Outcome::Saved;
}

// Copies the old content beside the target, or into the temporary folder where
// the target's folder takes no new file; returns the copy's name, or none.
std::string Saver::KeepCopy(int fd, off_t size, const fs::path& target, int& copyFd,
                            std::string& reason) {
  std::error_code ec;
  // If the temporary folder cannot be found, its path is empty and is skipped. If both folders
  // fail, reason holds the error of the last one tried.
  for (const std::string& folder : {FolderOf(target), fs::temp_directory_path(ec).string()}) {
    if (folder.empty()) continue;
    std::string name;
    // Open for reading too, since a restore reads it back; 0600 keeps the old content private to
    // its owner. On success the open descriptor passes to the caller.
    copyFd = CreateNamed(folder, target, "~", O_RDWR, 0600, name);
    if (copyFd < 0) {
      reason = ErrnoText();
      continue;
    }
    if (Copy(fd, copyFd, size) && Do(SaveStep::Sync, [&] { return ::fsync(copyFd); })) {
      SyncFolder(folder);
      return name;
    }
    reason = ErrnoText();
    ::close(copyFd);
    ::unlink(name.c_str());
  }
  copyFd = -1;
  return {};
}

// Overwrites the target itself, which keeps its other names, owner and attributes. No byte of it
// is touched before KeepCopy has returned a synced copy.
bool Saver::WriteInPlace(const fs::path& target, Pieces bytes, std::string* error) {
  const int fd = Open(SaveStep::OpenTarget, target.string(), O_RDWR);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    SetError(error, ErrnoText());
    if (fd >= 0) ::close(fd);
    return false;
  }
  int copyFd = -1;
  std::string reason;
  const std::string copy = KeepCopy(fd, st.st_size, target, copyFd, reason);
  if (copy.empty()) {
    ::close(fd);
    SetError(error, "keine Sicherungskopie möglich: " + reason);
    return false;
  }
  const auto size = static_cast<off_t>(bytes.Size());
  // Room first, so that a full disk shows before a byte of the old content is overwritten.
  const auto reserved = [&] {
    if (!Allowed(SaveStep::Reserve)) return false;
    // KEEP_SIZE reserves room without changing the file's length. A file system that cannot
    // reserve is no obstacle; writing then goes ahead without it. An empty save skips this, as
    // fallocate rejects a length of 0.
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 || errno == EOPNOTSUPP;
  };
  // The cut comes after the writing: 3 new bytes over 10 old ones would otherwise leave 7 old
  // bytes at the end.
  const bool written = (size == 0 || reserved()) && WriteAt(fd, bytes) &&
                       Do(SaveStep::Truncate, [&] { return ::ftruncate(fd, size); }) &&
                       Do(SaveStep::Sync, [&] { return ::fsync(fd); });
  // Saved now, because the restore below changes errno, while the message must name the first
  // failure.
  const int writeError = errno;
  bool keepCopy = false;
  if (!written) {
    // Cutting back to the old size removes whatever a longer new content had added. Even after a
    // successful restore the save still counts as failed.
    const bool restored = Copy(copyFd, fd, st.st_size) &&
                          Do(SaveStep::Truncate, [&] { return ::ftruncate(fd, st.st_size); }) &&
                          Do(SaveStep::Sync, [&] { return ::fsync(fd); });
    keepCopy = !restored;
    SetError(error, restored
                        ? ErrnoText(writeError)
                        : ErrnoText(writeError) + "; der alte Inhalt steht in \"" + copy + "\"");
  }
  ::close(fd);
  ::close(copyFd);
  // The copy is deleted unless it is the only whole version of the old content left.
  if (!keepCopy) {
    ::unlink(copy.c_str());
    SyncFolder(FolderOf(copy));
  }
  return written;
}

bool Saver::Save(const std::string& path, Pieces bytes, std::string* error) {
  // Resolved first, because rename would otherwise replace the link and not the file it leads to.
  const fs::path target = ResolveLinks(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) {
    SetError(error, ErrnoText());
    return false;
  }
  if (exists && S_ISDIR(st.st_mode)) {
    SetError(error, "Ist ein Verzeichnis");
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    SetError(error, "Keine gewöhnliche Datei");
    return false;
  }
  // Rename asks only for rights on the folder, so without this test a write-protected file would
  // be replaced.
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    SetError(error, ErrnoText());
    return false;
  }
  // A second name would keep the old content, and a new file would lose the
  // old one's attributes and access list.
  if (exists && (st.st_nlink > 1 || HasExtendedAttributes(target.string()))) {
    return WriteInPlace(target, bytes, error);
  }
  // An existing file passes on its permission bits, including the set-ID and sticky ones. A new
  // one gets the usual default: with a umask of 022, 0666 becomes 0644.
  const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  switch (Replace(target, bytes, exists ? &st : nullptr, mode, error)) {
    case Outcome::Saved:
      return true;
    case Outcome::Failed:
      return false;
    case Outcome::InPlace:
      break;
  }
  return WriteInPlace(target, bytes, error);
}

}  // namespace

bool SaveFile(const std::string& path, std::string_view bytes, std::string* error) {
  return SaveFile(path, bytes, error, SaveHook());
}

bool SaveFile(const std::string& path, std::string_view bytes, std::string* error,
              const SaveHook& hook) {
  // The single view is wrapped as a list of one; it is a parameter here and so outlives the save.
  return Saver(hook).Save(path, Pieces{std::span(&bytes, 1)}, error);
}

bool SaveFile(const std::string& path, std::span<const std::string_view> pieces,
              std::string* error) {
  return Saver(SaveHook()).Save(path, Pieces{pieces}, error);
}

bool ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& consume,
                      std::string* error) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SetError(error, ErrnoText());
    return false;
  }
  struct stat st {};
  // Checked on the open descriptor, so the file examined is the very one that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    SetError(error, S_ISDIR(st.st_mode) ? "Ist ein Verzeichnis" : "Keine gewöhnliche Datei");
    ::close(fd);
    return false;
  }
  char buffer[64 * 1024];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText());
      ok = false;
      break;
    }
    // An early stop by the consumer leaves ok true, as the end of the file does. For an empty file
    // the consumer is not called.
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
