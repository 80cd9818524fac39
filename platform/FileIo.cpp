// SPDX-License-Identifier: MIT
#include "FileIo.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace platform {

namespace {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

std::string ErrnoText() {
  return std::strerror(errno);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Where a chain of symbolic links ends; a dangling link names the file to create.
std::filesystem::path ResolveLinks(std::filesystem::path path) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;  // a loop of links: opening it reports it
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A free name beside the target for the moment between linking the finished
// file into the folder and renaming it over the target; the target's own name
// is shortened so that the temporary one stays within the system's limit.
std::string TemporaryName(const std::filesystem::path& target) {
  constexpr std::size_t Suffix = 7;  // ".XXXXXX"
  const std::string name = target.filename().string();
  std::string pattern = (target.parent_path() / name.substr(0, NAME_MAX - Suffix)).string();
  static std::mt19937 random(std::random_device{}());
  static constexpr char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  pattern += '.';
  for (std::size_t i = 1; i < Suffix; ++i) pattern += Letters[random() % (sizeof Letters - 1)];
  return pattern;
}

// Gives the finished nameless file the target's name, replacing what was there.
bool LinkOver(int fd, const std::string& target) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  if (errno != EEXIST) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TemporaryName(target);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (::rename(temp.c_str(), target.c_str()) == 0) return true;
    const int renameError = errno;
    ::unlink(temp.c_str());
    errno = renameError;
    return false;
  }
  return false;
}

// For a folder whose file system has no nameless files: a named one, made new.
int CreateNamed(const std::string& target, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(target);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteInPlace(const std::string& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 && ok) return false;
  errno = writeError;
  return ok;
}

}  // namespace

bool SaveFile(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string target = ResolveLinks(path).string();
  std::string folder = std::filesystem::path(target).parent_path().string();
  if (folder.empty()) folder = ".";
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    SetError(error, "Ist ein Verzeichnis");
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    SetError(error, "Keine gewöhnliche Datei");
    return false;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    SetError(error, ErrnoText());
    return false;
  }
  const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  std::string named;  // empty while the temporary file has no name
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    fd = CreateNamed(target, mode, named);
  }
  if (fd < 0) {
    // Without a file of our own beside it, the target itself is all there is to write.
    const bool ok = exists && (errno == EACCES || errno == EPERM) && WriteInPlace(target, bytes);
    if (!ok) SetError(error, ErrnoText());
    return ok;
  }
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  if (ok) ok = named.empty() ? LinkOver(fd, target) : ::rename(named.c_str(), target.c_str()) == 0;
  const int saveError = errno;
  ::close(fd);
  if (!ok) {
    if (!named.empty()) ::unlink(named.c_str());
    errno = saveError;
    SetError(error, ErrnoText());
    return false;
  }
  SyncFolder(folder);
  return true;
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
    if (n == 0 || !consume(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  ::close(fd);
  return ok;
}

std::string ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return exe.parent_path().string() + "/";
}

}  // namespace platform
