// SPDX-License-Identifier: MIT
#include "platform/FileIo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

bool Save(const std::string& path, const std::string& bytes, std::string* error = nullptr) {
  return platform::SaveFile(path, bytes, error);
}

class SaveFile : public ::testing::Test {
 protected:
  SaveFile() : oldMask_(::umask(022)) {}
  ~SaveFile() override { ::umask(oldMask_); }

  TempFolder folder;

 private:
  mode_t oldMask_;
};

TEST_F(SaveFile, NewFileGetsTheUsualRightsAndNothingElseStays) {
  ASSERT_TRUE(Save(folder.Path("new.txt"), "a\r\n"));
  EXPECT_EQ(ReadBytes(folder.Path("new.txt")), "a\r\n");
  EXPECT_EQ(ModeOf(folder.Path("new.txt")), 0644u);
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"new.txt"});
}

TEST_F(SaveFile, ReplacedFileKeepsItsPermissions) {
  for (const mode_t mode : {0600u, 0640u, 0755u, 0604u}) {
    SCOPED_TRACE(mode);
    WriteBytes(folder.Path("f.txt"), "old content, longer than the new\r\n");
    ::chmod(folder.Path("f.txt").c_str(), mode);
    ASSERT_TRUE(Save(folder.Path("f.txt"), "new\r\n"));
    EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "new\r\n");
    EXPECT_EQ(ModeOf(folder.Path("f.txt")), mode);
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
  }
}

// A second name of the old file still shows the old bytes: the new ones went to
// a file of their own that took the name only when whole.
TEST_F(SaveFile, ReplacesTheFileInsteadOfWritingIntoIt) {
  WriteBytes(folder.Path("f.txt"), "old\r\n");
  fs::create_hard_link(folder.Path("f.txt"), folder.Path("second name"));
  ASSERT_TRUE(Save(folder.Path("f.txt"), "new\r\n"));
  EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "new\r\n");
  EXPECT_EQ(ReadBytes(folder.Path("second name")), "old\r\n");
  EXPECT_EQ(NamesIn(folder.Root()), (std::set<std::string>{"f.txt", "second name"}));
}

TEST_F(SaveFile, WritesThroughSymbolicLinksToTheirTarget) {
  fs::create_directory(folder.Path("sub"));
  WriteBytes(folder.Path("sub/target.txt"), "old\r\n");
  ::chmod(folder.Path("sub/target.txt").c_str(), 0600);
  fs::create_symlink("sub/target.txt", folder.Path("relative"));
  fs::create_symlink(folder.Path("relative"), folder.Path("chain"));
  fs::create_symlink("missing.txt", folder.Path("sub/dangling"));
  for (const char* link : {"relative", "chain"}) {
    SCOPED_TRACE(link);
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
  for (const std::size_t length : {250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    ASSERT_TRUE(Save(folder.Path(name), "first"));
    ASSERT_TRUE(Save(folder.Path(name), "second"));
    EXPECT_EQ(ReadBytes(folder.Path(name)), "second");
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{name});
    fs::remove(folder.Path(name));
  }
}

TEST_F(SaveFile, RefusedTargetsReportAndChangeNothing) {
  fs::create_directory(folder.Path("dir"));
  std::string error;
  EXPECT_FALSE(Save(folder.Path("dir"), "x", &error));
  EXPECT_EQ(error, "Ist ein Verzeichnis");
  error.clear();
  EXPECT_FALSE(Save(folder.Path("gone/x.txt"), "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"dir"});
  EXPECT_TRUE(fs::is_empty(folder.Path("dir")));
}

// The system stops a process that writes beyond its file size limit: a save
// stopped in the middle leaves the old file and nothing beside it.
TEST_F(SaveFile, SaveStoppedMidwayLeavesTheOldFileAndNothingElse) {
  WriteBytes(folder.Path("f.txt"), "old\r\n");
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    Save(folder.Path("f.txt"), std::string(100000, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not stopped";
  EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "old\r\n");
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
}

TEST_F(SaveFile, FailedWriteReportsAndLeavesTheOldFileAndNothingElse) {
  WriteBytes(folder.Path("f.txt"), "old\r\n");
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{4096, before.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  const bool saved = Save(folder.Path("f.txt"), std::string(100000, 'x'), &error);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "File too large");
  EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "old\r\n");
  EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
}

TEST_F(SaveFile, WritableFileInAFolderWithoutWriteAccessIsWrittenInPlace) {
  fs::create_directory(folder.Path("locked"));
  WriteBytes(folder.Path("locked/f.txt"), "old content, longer than the new\r\n");
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    ::chmod(folder.Path("locked/f.txt").c_str(), 0640);
    ::chmod(folder.Path("locked").c_str(), 0555);
    const ino_t inode = InodeOf(folder.Path("locked/f.txt"));
    EXPECT_TRUE(Save(folder.Path("locked/f.txt"), "new\r\n"));
    EXPECT_EQ(ReadBytes(folder.Path("locked/f.txt")), "new\r\n");
    EXPECT_EQ(ModeOf(folder.Path("locked/f.txt")), 0640u);
    EXPECT_EQ(InodeOf(folder.Path("locked/f.txt")), inode);
    std::string error;
    EXPECT_FALSE(Save(folder.Path("locked/new.txt"), "x", &error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(NamesIn(folder.Path("locked")), std::set<std::string>{"f.txt"});
  });
}

TEST_F(SaveFile, ReadOnlyFileIsRefusedAndKeptAsItWas) {
  WriteBytes(folder.Path("f.txt"), "protected\r\n");
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    ::chmod(folder.Path("f.txt").c_str(), 0444);
    std::string error;
    EXPECT_FALSE(Save(folder.Path("f.txt"), "new\r\n", &error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(ReadBytes(folder.Path("f.txt")), "protected\r\n");
    EXPECT_EQ(ModeOf(folder.Path("f.txt")), 0444u);
    EXPECT_EQ(NamesIn(folder.Root()), std::set<std::string>{"f.txt"});
  });
}

}  // namespace
