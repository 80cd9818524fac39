// SPDX-License-Identifier: MIT
#include "platform/FileIo.h"
#include "platform/SaveReasons.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "support/AccessList.h"
#include "support/SavedFiles.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

using testsupport::NamesIn;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

// Tests saving against the real file system: what a save keeps of the old file, when it replaces
// the file and when it writes into it, and what remains after a failure. Most tests prepare a file
// in a temporary folder, save over it, then compare content, rights, inode and the names in the
// folder. A changed inode means a new file took the old one's place; the same inode means it was
// written in place. That second way first needs a copy of the old file in the state folder, which
// is why the tests set one up.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  // The mask keeps the set-id and sticky bits besides the nine access bits. A path that cannot be
  // read gives 0.
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  // 0 stands for a path that cannot be read.
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

bool Save(const std::string& path, const std::string& bytes, std::string* error = nullptr) {
  return platform::SaveFile(path, bytes, error);
}

// Members are made in the order they are declared: stateHome has to exist before state takes a
// path in it, and the mask is changed last, after the folders are there. The destructor's body
// puts the mask back before the folders go.
class SaveFile : public ::testing::Test {
 protected:
  // A fixed mask makes the rights of new files the same on every machine.
  SaveFile() : oldMask_(::umask(022)) {}
  ~SaveFile() override { ::umask(oldMask_); }

  TempFolder folder;
  TempFolder stateHome;
  testsupport::StateFolderAt state{stateHome.Path("state")};

 private:
  mode_t oldMask_;
};

TEST_F(SaveFile, NewFileGetsTheUsualRightsAndNothingElseStays) {
  ASSERT_TRUE(Save(folder.Path("new.txt"), "a\r\n"));
  EXPECT_EQ(ReadBytes(folder.Path("new.txt")), "a\r\n");
  // 0666 less the mask 022.
  EXPECT_EQ(ModeOf(folder.Path("new.txt")), 0644u);
  // Comparing the whole set of names also shows that no helper file was left behind.
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"new.txt"});
}

TEST_F(SaveFile, ReplacedFileKeepsItsPermissions) {
  // None of these is the 0644 a new file would get, so a replacement that forgot to copy the
  // rights would show.
  for (const mode_t mode : {0600u, 0640u, 0755u, 0604u}) {
    SCOPED_TRACE(mode);
    // Were the old content not cut off, its longer tail would show after the new text.
    WriteBytes(folder.Path("f.txt"), "old content, longer than the new\r\n");
    ::chmod(folder.Path("f.txt").c_str(), mode);
    ASSERT_TRUE(Save(folder.Path("f.txt"), "new\r\n"));
    EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "new\r\n");
    EXPECT_EQ(ModeOf(folder.Path("f.txt")), mode);
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
  }
}

// The set-group-id and sticky bits too, whoever saves: a write by anyone but
// root takes the set-group-id bit off a file that its group may run.
TEST_F(SaveFile, ReplacedFileKeepsItsSetGroupIdAndStickyBits) {
  // The record of a write in place goes here, inside the folder given to the unprivileged user,
  // who must be able to write it.
  const testsupport::StateFolderAt ours(folder.Path("state"));
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    for (const mode_t mode : {02754u, 01644u, 03775u}) {
      SCOPED_TRACE(mode);
      WriteBytes(folder.Path("f.txt"), "old content, longer than the new\r\n");
      ASSERT_EQ(::chmod(folder.Path("f.txt").c_str(), mode), 0);
      // The system may drop the set-group-id bit without an error when the caller is not in the
      // file's group, so the starting point is checked before anything is concluded from it.
      ASSERT_EQ(ModeOf(folder.Path("f.txt")), mode);
      const ino_t inode = InodeOf(folder.Path("f.txt"));
      ASSERT_TRUE(Save(folder.Path("f.txt"), "new\r\n"));
      EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "new\r\n");
      EXPECT_EQ(ModeOf(folder.Path("f.txt")), mode);
      EXPECT_NE(InodeOf(folder.Path("f.txt")), inode) << "written in place, not replaced";
      // With a second name it is written in place, and keeps them as well.
      fs::create_hard_link(folder.Path("f.txt"), folder.Path("second name"));
      std::string error;
      ASSERT_TRUE(Save(folder.Path("f.txt"), "newer\r\n", &error)) << error;
      EXPECT_EQ(ReadBytes(folder.Path("second name")), "newer\r\n");
      EXPECT_EQ(ModeOf(folder.Path("f.txt")), mode);
      // With one name left, the file is replaced again in the next round.
      fs::remove(folder.Path("second name"));
    }
  });
}

// A folder that takes no new file may say so with either error.
TEST_F(SaveFile, FileInAFolderRefusingNewFilesIsWrittenInPlace) {
  for (const int refusal : {EACCES, EPERM}) {
    SCOPED_TRACE(refusal);
    WriteBytes(folder.Path("f.txt"), "old content, longer than the new\r\n");
    const ino_t inode = InodeOf(folder.Path("f.txt"));
    bool refused = false;
    // The save asks this function before its steps: 0 lets the step go on, and any other value is
    // taken as the step's error. Only the first attempt at a nameless file is refused, so the test
    // needs no folder that really refuses.
    const auto refuseTheNewFile = [&](platform::SaveStep step) {
      if (step != platform::SaveStep::OpenNameless || refused) return 0;
      refused = true;
      return refusal;
    };
    std::string error;
    EXPECT_TRUE(platform::SaveFile(folder.Path("f.txt"), "new\r\n", &error, refuseTheNewFile))
        << error;
    // Shows that the refusal was really met, since otherwise the save would not have tested the
    // way round it.
    EXPECT_TRUE(refused);
    EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "new\r\n");
    EXPECT_EQ(InodeOf(folder.Path("f.txt")), inode);
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
  }
}

// One row of the table below. The name appears in failures and in the note about rows that could
// not be tried.
struct KeptFact {
  const char* name;
  // Gives folder/f.txt what the save must keep; false where this system cannot.
  bool (*give)(const TempFolder& folder);
  // Whether a new file takes the old one's place, rather than the old one written over.
  bool replaced;
};

// The call sets the whole flag word, so other flags of the file are cleared. Where the file system
// has no such flags it fails, and the row is skipped. A descriptor open for reading is enough.
bool NoDump(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  int flags = FS_NODUMP_FL;
  const bool given = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  return given;
}

const KeptFact KeptFacts[] = {
    {"another user's owner and group",
     [](const TempFolder& folder) {
       // Giving a file to another user takes root, so for anyone else this row is skipped.
       return ::chown(folder.Path("f.txt").c_str(), 65534, 100) == 0 &&
              ::chmod(folder.Path("f.txt").c_str(), 0664) == 0;
     },
     true},
    {"set-group-id and sticky bits",
     [](const TempFolder& folder) { return ::chmod(folder.Path("f.txt").c_str(), 03755) == 0; },
     true},
    {"no write access for anyone (root saves it all the same)",
     [](const TempFolder& folder) {
       // Root is not held back by the access bits. For other users a read-only file is refused,
       // which has its own test.
       return ::geteuid() == 0 && ::chmod(folder.Path("f.txt").c_str(), 0444) == 0;
     },
     true},
    {"the no-dump flag", [](const TempFolder& folder) { return NoDump(folder.Path("f.txt")); },
     true},
    {"an access list",
     [](const TempFolder& folder) {
       const std::string acl = testsupport::AccessListWithUser4242(4);
       return ::setxattr(folder.Path("f.txt").c_str(), "system.posix_acl_access", acl.data(),
                         acl.size(), 0) == 0;
     },
     true},
    {"an extended attribute",
     [](const TempFolder& folder) {
       // The length 4 leaves out the terminating zero, so the value is just the four letters.
       return ::setxattr(folder.Path("f.txt").c_str(), "user.note", "kept", 4, 0) == 0;
     },
     true},
    {"all of these at once",
     [](const TempFolder& folder) {
       const std::string path = folder.Path("f.txt");
       const std::string acl = testsupport::AccessListWithUser4242(4);
       // The order matters. A change of owner can clear set-id bits, so it comes before the mode,
       // and a later chmod would alter the access list's mask, so the list follows the mode.
       // Without root the owner is left alone and the rest is still tried.
       return (::geteuid() != 0 || ::chown(path.c_str(), 65534, 100) == 0) &&
              ::chmod(path.c_str(), 02640) == 0 &&
              ::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0 &&
              ::setxattr(path.c_str(), "user.note", "kept", 4, 0) == 0 && NoDump(path);
     },
     true},
    {"a second name",
     [](const TempFolder& folder) {
       // A replacement would leave the second name on the old content, so such a file has to be
       // written in place.
       return ::link(folder.Path("f.txt").c_str(), folder.Path("second name").c_str()) == 0;
     },
     false},
};

TEST_F(SaveFile, KeepsOwnerGroupModeAccessListAttributesFlagsAndSecondNames) {
  for (const KeptFact& fact : KeptFacts) {
    SCOPED_TRACE(fact.name);
    // A new folder for each row keeps one row's attributes and names out of the next.
    TempFolder here;
    WriteBytes(here.Path("f.txt"), "old content, longer than the new\r\n");
    // What the system cannot give is reported and passed over, not failed. errno is read at once,
    // before another call can change it.
    if (!fact.give(here)) {
      std::printf("cannot give a file %s here (%s); not tried\n", fact.name, std::strerror(errno));
      continue;
    }
    // Taken after the row's change, so this is the state the save has to preserve.
    const testsupport::FileFacts before = testsupport::FactsOf(here.Path("f.txt"));
    const std::set<std::string> names = NamesIn(here.Root());
    const ino_t inode = InodeOf(here.Path("f.txt"));
    ASSERT_TRUE(Save(here.Path("f.txt"), "new\r\n"));
    EXPECT_EQ(ReadBytes(here.Path("f.txt")), "new\r\n");
    EXPECT_EQ(testsupport::FactsOf(here.Path("f.txt")), before);
    // Wants a new inode exactly where the row says the file is replaced.
    EXPECT_EQ(InodeOf(here.Path("f.txt")) != inode, fact.replaced);
    EXPECT_EQ(NamesIn(here.Root()), names);
    if (names.contains("second name")) {
      EXPECT_EQ(ReadBytes(here.Path("second name")), "new\r\n");
    }
  }
}

// Without a home there is no state folder for the record: a replace needs
// none, a file to be written in place is refused.
TEST_F(SaveFile, WithoutAHomeAFileIsReplacedButNoneWrittenInPlace) {
  // HOME may be missing from the start. That is kept as an empty string, and then it is not set
  // again below.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::string stateHome = std::getenv("XDG_STATE_HOME");
  ::unsetenv("HOME");
  ::unsetenv("XDG_STATE_HOME");
  WriteBytes(folder.Path("replaced.txt"), "old\r\n");
  WriteBytes(folder.Path("linked.txt"), "old\r\n");
  // The second name forces the write in place, and with it the need for a record.
  fs::create_hard_link(folder.Path("linked.txt"), folder.Path("second name.txt"));
  std::string error;
  EXPECT_TRUE(Save(folder.Path("replaced.txt"), "new\r\n"));
  EXPECT_FALSE(Save(folder.Path("linked.txt"), "new\r\n", &error));
  ::setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
  if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
  // Checked only after both variables are back, so the environment is restored whatever the
  // result.
  EXPECT_EQ(error,
            "Es lässt sich keine Kopie der alten Datei anlegen. Die Datei oder ihr Ordner fehlt. "
            "Die alte Datei ist unverändert.");
  EXPECT_EQ(ReadBytes(folder.Path("replaced.txt")), "new\r\n");
  EXPECT_EQ(ReadBytes(folder.Path("linked.txt")), "old\r\n");
  EXPECT_EQ(NamesIn(folder.Root()),
            (std::set<std::string>{"replaced.txt", "linked.txt", "second name.txt"}));
}

TEST_F(SaveFile, LinkLoopIsRefusedWithTheSystemsReason) {
  fs::create_symlink("b", folder.Path("a"));
  fs::create_symlink("a", folder.Path("b"));
  std::string error;
  EXPECT_FALSE(Save(folder.Path("a"), "x", &error));
  EXPECT_EQ(error, "Die Verknüpfungen führen im Kreis oder sind zu viele.");
  // A save that replaced the link itself would get out of the loop but destroy the link, so both
  // must still be links.
  EXPECT_TRUE(fs::is_symlink(folder.Path("a")));
  EXPECT_TRUE(fs::is_symlink(folder.Path("b")));
  EXPECT_EQ(fs::read_symlink(folder.Path("a")), "b");
  EXPECT_EQ(NamesIn(folder.Root()), (std::set<std::string>{"a", "b"}));
}

// As in the system's temporary folder: everyone may make files there, and only
// a file's owner may rename or remove it, yet anyone may write into a file that
// everyone may write.
TEST_F(SaveFile, OtherUsersWritableFileInAStickyFolderIsWrittenInPlace) {
  ::chmod(folder.Root().c_str(), 0755);
  fs::create_directory(folder.Path("sticky"));
  ::chmod(folder.Path("sticky").c_str(), 01777);
  const std::string theirs = folder.Path("sticky/theirs.txt");
  WriteBytes(theirs, "old content, longer than the new\r\n");
  ::chmod(theirs.c_str(), 0666);
  // Owner and rights must survive a save made by a different user.
  const testsupport::FileFacts before = testsupport::FactsOf(theirs);
  // The user who saves needs a place for the record, and it must lie outside the sticky folder,
  // whose contents are compared below.
  fs::create_directory(folder.Path("mine"));
  const testsupport::StateFolderAt mine(folder.Path("mine/state"));
  testsupport::AsUnprivilegedUser(folder.Path("mine"), [&] {
    std::string error;
    EXPECT_TRUE(Save(theirs, "new\r\n", &error)) << error;
  });
  EXPECT_EQ(ReadBytes(theirs), "new\r\n");
  EXPECT_EQ(testsupport::FactsOf(theirs), before);
  EXPECT_EQ(NamesIn(folder.Path("sticky")), std::set<std::string>{"theirs.txt"});
}

TEST_F(SaveFile, WritesThroughSymbolicLinksToTheirTarget) {
  fs::create_directory(folder.Path("sub"));
  WriteBytes(folder.Path("sub/target.txt"), "old\r\n");
  ::chmod(folder.Path("sub/target.txt").c_str(), 0600);
  // A relative target counts from the link's own folder. The chain takes two hops, through an
  // absolute link and then this one.
  fs::create_symlink("sub/target.txt", folder.Path("relative"));
  fs::create_symlink(folder.Path("relative"), folder.Path("chain"));
  // Points to a file that does not exist yet. Saving must make it in sub, beside the link, and not
  // in the current folder.
  fs::create_symlink("missing.txt", folder.Path("sub/dangling"));
  for (const char* link : {"relative", "chain"}) {
    SCOPED_TRACE(link);
    // The text names the link, so the second round cannot pass on what the first one wrote.
    ASSERT_TRUE(Save(folder.Path(link), std::string("via ") + link));
    EXPECT_TRUE(fs::is_symlink(folder.Path(link)));
    EXPECT_EQ(ReadBytes(folder.Path("sub/target.txt")), std::string("via ") + link);
    EXPECT_EQ(ModeOf(folder.Path("sub/target.txt")), 0600u);
  }
  ASSERT_TRUE(Save(folder.Path("sub/dangling"), "made"));
  EXPECT_TRUE(fs::is_symlink(folder.Path("sub/dangling")));
  EXPECT_EQ(ReadBytes(folder.Path("sub/missing.txt")), "made");
  EXPECT_EQ(NamesIn(folder.Root()), (std::set<std::string>{"sub", "relative", "chain"}));
  EXPECT_EQ(NamesIn(folder.Path("sub")),
            (std::set<std::string>{"target.txt", "dangling", "missing.txt"}));
}

TEST_F(SaveFile, NamesUpToTheSystemsLimitAreSaved) {
  // 255 bytes is the longest name allowed. A helper file named after the target with something
  // added would already fail here, and 250 leaves room for just five more characters.
  for (const std::size_t length : {250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    ASSERT_TRUE(Save(folder.Path(name), "first"));
    // The first save makes the file and the second replaces it, so both ways are tried at full
    // length.
    ASSERT_TRUE(Save(folder.Path(name), "second"));
    EXPECT_EQ(ReadBytes(folder.Path(name)), "second");
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{name});
    fs::remove(folder.Path(name));
  }
}

// What a save finds there, and the program's reason for leaving it alone.
struct NotAFile {
  const char* name;
  // False if the thing could not be made, which ends the test.
  bool (*make)(const std::string& path);
  const char* reason;
};

const NotAFile NotFiles[] = {
    {"a folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; },
     "Das ist ein Ordner."},
    {"a named pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; },
     "Das ist keine gewöhnliche Datei."},
    // Only root may make a device; anyone else saves through a link to one.
    {"a device",
     [](const std::string& path) {
       return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 ||
              ::symlink("/dev/null", path.c_str()) == 0;
     },
     "Das ist keine gewöhnliche Datei."},
};

TEST_F(SaveFile, WhatIsNoRegularFileIsRefusedAndLeftAsItWas) {
  for (const NotAFile& thing : NotFiles) {
    SCOPED_TRACE(thing.name);
    TempFolder here;
    const std::string path = here.Path("thing");
    ASSERT_TRUE(thing.make(path));
    struct stat before {};
    // stat follows links, so where the device is reached through one, it is the device that is
    // compared before and after.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::string error;
    // A plain open for writing would wait on a pipe that nobody reads, so the kind has to be known
    // before the save opens it.
    EXPECT_FALSE(Save(path, "x", &error));
    EXPECT_EQ(error, thing.reason);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(NamesIn(here.Root()), std::set<std::string>{"thing"});
    // A folder must not have received a helper file either.
    if (S_ISDIR(after.st_mode)) {
      EXPECT_TRUE(fs::is_empty(path));
    }
  }
}

TEST_F(SaveFile, NameLongerThanTheSystemAllowsIsRefused) {
  std::string error;
  // One byte beyond the limit.
  EXPECT_FALSE(Save(folder.Path(std::string(256, 'n')), "x", &error));
  EXPECT_EQ(error, "Der Name ist zu lang.");
  EXPECT_TRUE(NamesIn(folder.Root()).empty());
}

TEST(SaveReasons, EachReasonASaveMeetsIsSaidInGerman) {
  // Two errors can share one sentence, as EACCES and EPERM do. NotARegularFile is the program's
  // own number among the system's, and a number without a sentence, as in the last row, is given
  // as a number.
  const std::pair<int, const char*> reasons[] = {
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {EDQUOT, "Der Speicherplatz, der dir zusteht, ist voll."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {EACCES, "Dafür fehlt dir die Berechtigung."},
      {EPERM, "Dafür fehlt dir die Berechtigung."},
      {ENAMETOOLONG, "Der Name ist zu lang."},
      {EISDIR, "Das ist ein Ordner."},
      {platform::NotARegularFile, "Das ist keine gewöhnliche Datei."},
      {ELOOP, "Die Verknüpfungen führen im Kreis oder sind zu viele."},
      {EMLINK, "Die Datei hat zu viele Namen."},
      {EFBIG, "Die Datei wäre zu groß."},
      {EIO, "Der Datenträger meldet einen Fehler."},
      {ENOENT, "Die Datei oder ihr Ordner fehlt."},
      {ENOTDIR, "Ein Teil des Pfads ist kein Ordner."},
      {ETXTBSY, "Die Datei wird gerade als Programm ausgeführt."},
      {EBADMSG, "Das System meldet den Fehler Nummer 74."},
  };
  for (const auto& [number, text] : reasons) EXPECT_EQ(platform::ReasonText(number), text);
  EXPECT_EQ(platform::SaveFailedMessage("/a/b.txt", "Der Name ist zu lang."),
            "Speichern gescheitert!\nDie Datei \"/a/b.txt\" kann nicht geschrieben werden.\n"
            "Der Name ist zu lang.");
}

TEST_F(SaveFile, MissingFolderIsReportedAndNothingMade) {
  std::string error;
  // The save does not make missing folders on the way.
  EXPECT_FALSE(Save(folder.Path("gone/x.txt"), "x", &error));
  EXPECT_EQ(error, "Die Datei oder ihr Ordner fehlt.");
  EXPECT_TRUE(NamesIn(folder.Root()).empty());
}

// The system stops a process that writes beyond its file size limit: a save
// stopped in the middle leaves the old file and nothing beside it.
TEST_F(SaveFile, SaveStoppedMidwayLeavesTheOldFileAndNothingElse) {
  WriteBytes(folder.Path("f.txt"), "old\r\n");
  // Output still in the buffers is written now, so the child does not inherit a copy of it.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child is meant to die by a signal that would otherwise write a core file.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // The limit applies to the child alone. Writing 100000 bytes passes 4096, and the default
    // action of SIGXFSZ then ends the process in the middle of the save.
    const rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    Save(folder.Path("f.txt"), std::string(100000, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Without this a save that failed or finished normally would look like one that was stopped.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not stopped";
  EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "old\r\n");
  // A killed process cannot tidy up, so whatever it was writing must vanish by itself.
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
}

// Past the file size limit a write fails as on a full disk: a new file is
// dropped, a file written in place (it has a second name) gets its old content back.
TEST_F(SaveFile, FailedWriteReportsAndLeavesTheOldFileAndNothingElse) {
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "written in place" : "replaced");
    TempFolder here;
    // 3002 bytes stay below the limit of 4096, so the old content can be written back while the
    // limit still holds.
    const std::string old = std::string(3000, 'o') + "\r\n";
    WriteBytes(here.Path("f.txt"), old);
    if (secondName) fs::create_hard_link(here.Path("f.txt"), here.Path("second name"));
    const testsupport::FileFacts before = testsupport::FactsOf(here.Path("f.txt"));
    const std::set<std::string> names = NamesIn(here.Root());
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // With the signal ignored, the write returns an error instead of ending the test program.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays, so the old limit can be set again
    // without special rights.
    const rlimit small{4096, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool saved = Save(here.Path("f.txt"), std::string(100000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    // Checked after limit and handler are back, because the test's own output could run into the
    // limit too.
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "Die Datei wäre zu groß. Die alte Datei ist unverändert.");
    EXPECT_EQ(ReadBytes(here.Path("f.txt")), old);
    EXPECT_EQ(testsupport::FactsOf(here.Path("f.txt")), before);
    EXPECT_EQ(NamesIn(here.Root()), names);
  }
}

// A file can be writable while its folder takes no new names, and then writing in place is the
// only way left. The rights are set as the user who saves, and the folder is opened again at the
// end so that it can be emptied.
TEST_F(SaveFile, WritableFileInAFolderWithoutWriteAccessIsWrittenInPlace) {
  fs::create_directory(folder.Path("locked"));
  WriteBytes(folder.Path("locked/f.txt"), "old content, longer than the new\r\n");
  const testsupport::StateFolderAt ours(folder.Path("state"));
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    ::chmod(folder.Path("locked/f.txt").c_str(), 0640);
    ::chmod(folder.Path("locked").c_str(), 0555);
    const ino_t inode = InodeOf(folder.Path("locked/f.txt"));
    EXPECT_TRUE(Save(folder.Path("locked/f.txt"), "new\r\n"));
    EXPECT_EQ(ReadBytes(folder.Path("locked/f.txt")), "new\r\n");
    EXPECT_EQ(ModeOf(folder.Path("locked/f.txt")), 0640u);
    EXPECT_EQ(InodeOf(folder.Path("locked/f.txt")), inode);
    // The record is needed only during the write and is gone after a success.
    EXPECT_EQ(ours.Left(), std::set<std::string>{});
    std::string error;
    // A new file has no old one to write into, so here the folder's refusal is final.
    EXPECT_FALSE(Save(folder.Path("locked/new.txt"), "x", &error));
    EXPECT_EQ(error, "Dafür fehlt dir die Berechtigung.");
    EXPECT_EQ(NamesIn(folder.Path("locked")), std::set<std::string>{"f.txt"});
    ::chmod(folder.Path("locked").c_str(), 0755);
  });
}

TEST_F(SaveFile, FileWrittenInPlaceIsRefusedWhereNoCopyOfItCanBeKept) {
  fs::create_directory(folder.Path("locked"));
  WriteBytes(folder.Path("locked/f.txt"), "old\r\n");
  // Made beforehand so that it can be locked: the folder is there but takes no record.
  fs::create_directory(folder.Path("state"));
  const testsupport::StateFolderAt ours(folder.Path("state"));
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    ::chmod(folder.Path("locked").c_str(), 0555);
    ::chmod(folder.Path("state").c_str(), 0555);
    std::string error;
    EXPECT_FALSE(Save(folder.Path("locked/f.txt"), "new\r\n", &error));
    // The message has three parts: what could not be done, the system's reason and the state of
    // the old file.
    EXPECT_EQ(error,
              "Es lässt sich keine Kopie der alten Datei anlegen. Dafür fehlt dir die "
              "Berechtigung. Die alte Datei ist unverändert.");
    // The refusal comes before the first byte is written, so there is nothing to put back.
    EXPECT_EQ(ReadBytes(folder.Path("locked/f.txt")), "old\r\n");
    EXPECT_EQ(NamesIn(folder.Path("locked")), std::set<std::string>{"f.txt"});
    EXPECT_TRUE(NamesIn(folder.Path("state")).empty());
    ::chmod(folder.Path("locked").c_str(), 0755);
    ::chmod(folder.Path("state").c_str(), 0755);
  });
}

// The folder is writable, so the system would allow a new file to take this one's place. The
// refusal has to come from the file's own rights.
TEST_F(SaveFile, ReadOnlyFileIsRefusedAndKeptAsItWas) {
  WriteBytes(folder.Path("f.txt"), "protected\r\n");
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    ::chmod(folder.Path("f.txt").c_str(), 0444);
    std::string error;
    EXPECT_FALSE(Save(folder.Path("f.txt"), "new\r\n", &error));
    EXPECT_EQ(error, "Dafür fehlt dir die Berechtigung. Die alte Datei ist unverändert.");
    EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "protected\r\n");
    EXPECT_EQ(ModeOf(folder.Path("f.txt")), 0444u);
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
  });
}

}  // namespace
