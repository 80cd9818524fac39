// SPDX-License-Identifier: MIT
// What the next start does with the record of a save that was ended midway.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "FileIo.h"
#include "SaveCalls.h"
#include "SaveReasons.h"

namespace platform {

namespace {

// Far more than any record with names of the system's length.
constexpr std::size_t MostRecordBytes = 64 * 1024;

struct Recovered {
  std::string sentence;
  bool recordDone = true;
};

std::string ReadAll(int fd, std::size_t most) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || bytes.size() > most) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

bool SameContent(int a, int b) {
  struct stat sa {};
  struct stat sb {};
  if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size) return false;
  char left[64 * 1024];
  char right[sizeof left];
  for (off_t at = 0; at < sa.st_size;) {
    const ssize_t n = ::pread(a, left, sizeof left, at);
    if (n <= 0 || ::pread(b, right, static_cast<std::size_t>(n), at) != n ||
        !std::equal(left, left + n, right)) {
      return false;
    }
    at += n;
  }
  return true;
}

bool Holds(const std::string& path, FileId file) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && FileId{st.st_dev, st.st_ino} == file;
}

void RemoveIfThere(const std::string& path) {
  if (!path.empty() && ::unlink(path.c_str()) == 0) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
}

// A replace: its temporary goes; the target is the new file once renamed.
Recovered RecoverReplace(const SaveRecord& record, const std::string& interrupted) {
  RemoveIfThere(record.temporary);
  if (record.written && Holds(record.target, *record.written)) {
    return {interrupted + " Die neue Fassung war schon ganz gespeichert und bleibt."};
  }
  struct stat st {};
  if (::stat(record.target.c_str(), &st) != 0) {
    return {interrupted + " Die Datei wurde nicht angelegt."};
  }
  return {interrupted + " Die alte Datei ist unverändert."};
}

// Written in place: the copy of the old content goes back, unless the new one was whole.
Recovered RecoverInPlace(const SaveRecord& record, const std::string& interrupted) {
  RemoveIfThere(record.part);
  if (record.written) {
    RemoveIfThere(record.copy);
    return {interrupted + " Die neue Fassung war schon ganz gespeichert und bleibt."};
  }
  const int copyFd = ::open(record.copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // Without a whole copy nothing had been written over.
  if (copyFd < 0) return {interrupted + " Die alte Datei ist unverändert."};
  const int fd = ::open(record.target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  struct stat copy {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || FileId{st.st_dev, st.st_ino} != record.file ||
      ::fstat(copyFd, &copy) != 0) {
    if (fd >= 0) ::close(fd);
    ::close(copyFd);
    return {interrupted + " Die Datei wurde seitdem ersetzt; der alte Inhalt steht in \"" +
            record.copy + "\"."};
  }
  Recovered recovered{interrupted + " Die alte Datei ist unverändert."};
  if (!SameContent(fd, copyFd)) {
    SaveCalls calls{SaveHook()};
    if (calls.Copy(copyFd, fd, copy.st_size) && calls.Truncate(fd, copy.st_size) &&
        calls.Sync(fd)) {
      recovered.sentence = interrupted + " Die alte Fassung ist wiederhergestellt.";
    } else {
      const int why = errno;
      recovered = {interrupted + " Der alte Inhalt steht in \"" + record.copy +
                       "\", er lässt sich nicht zurückschreiben. " + ReasonText(why),
                   false};
    }
  }
  ::close(fd);
  ::close(copyFd);
  if (recovered.recordDone) RemoveIfThere(record.copy);
  return recovered;
}

bool FolderThere(const std::string& path) {
  struct stat st {};
  return ::stat(FolderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Recovered Recover(const SaveRecord& record) {
  // A folder not there now (a stick not plugged in) may be there at a later start.
  if (!FolderThere(record.target) || (!record.copy.empty() && !FolderThere(record.copy))) {
    return {{}, false};
  }
  const std::string interrupted = "Das Speichern von \"" + record.target + "\" wurde unterbrochen.";
  return record.temporary.empty() ? RecoverInPlace(record, interrupted)
                                  : RecoverReplace(record, interrupted);
}

std::vector<std::string> RecordNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.starts_with(RecordPrefix)) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> RecoverInterruptedSaves() {
  std::vector<std::string> done;
  const std::string folder = StateFolder();
  if (folder.empty()) return done;
  for (const std::string& name : RecordNames(folder)) {
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Locked: its save is still running. No link: its save ended while we looked.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0 ||
        !S_ISREG(st.st_mode)) {
      ::close(fd);
      continue;
    }
    bool recordDone = true;
    // A record still being made belongs to a save that had not begun.
    if (!name.ends_with(PartEnding)) {
      if (const std::optional<SaveRecord> record = DecodeRecord(ReadAll(fd, MostRecordBytes))) {
        Recovered recovered = Recover(*record);
        if (!recovered.sentence.empty()) done.push_back(std::move(recovered.sentence));
        recordDone = recovered.recordDone;
      }
    }
    if (recordDone) RemoveIfThere(path);
    ::close(fd);
  }
  return done;
}

}  // namespace platform
