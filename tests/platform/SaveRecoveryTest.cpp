// SPDX-License-Identifier: MIT
// The record a save keeps while it runs, and what a start makes of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "platform/SaveRecord.h"
#include "platform/SaveRecoveryNotice.h"
#include "support/KilledSaves.h"
#include "support/SavedFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace {

using platform::DecodeRecord;
using platform::EncodeRecord;
using platform::SaveRecord;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

// Checks the record of a running save as text and then its use after a save was cut off. The first
// test encodes and decodes a record without touching the disk. The others go through the fixture:
// a save is killed or stopped partway, recovery runs, and the test compares the messages, the
// file's bytes and the names left in both folders. Recovery is started directly, by creating a
// notice, or by the next save of another file.
TEST(SaveRecord, KeepsEveryNameAndTakesNoMarkOrRecordCutShort) {
  SaveRecord record;
  // The line break in the names shows that a name may hold one without ending its entry in the
  // record.
  record.target = "/home/a/zwei\nZeilen.txt";
  record.copy = "/home/a/zwei\nZeilen.txt.abcdef~";
  record.part = "/home/a/zwei\nZeilen.txt.abcdef~~";
  record.file = {2049, 1234567};
  const std::string unmarked = EncodeRecord(record);
  record.written = platform::FileId{2049, 7654321};
  const std::string marked = EncodeRecord(record);

  const std::optional<SaveRecord> read = DecodeRecord(marked);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->target, "/home/a/zwei\nZeilen.txt");
  EXPECT_EQ(read->temporary, "");
  EXPECT_EQ(read->copy, "/home/a/zwei\nZeilen.txt.abcdef~");
  EXPECT_EQ(read->part, "/home/a/zwei\nZeilen.txt.abcdef~~");
  EXPECT_EQ(read->file, (platform::FileId{2049, 1234567}));
  EXPECT_EQ(read->written, (platform::FileId{2049, 7654321}));

  // With its last byte gone the mark no longer counts, but the rest of the record is still read.
  const std::optional<SaveRecord> cutMark = DecodeRecord(marked.substr(0, marked.size() - 1));
  ASSERT_TRUE(cutMark);
  EXPECT_FALSE(cutMark->written);
  EXPECT_EQ(cutMark->target, record.target);
  // A record without a mark is refused as a whole, even when only its last byte is missing.
  for (const std::size_t cut : {std::size_t{0}, std::size_t{10}, unmarked.size() - 1}) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(DecodeRecord(unmarked.substr(0, cut)));
  }
  EXPECT_FALSE(DecodeRecord("something else\n"));
}

// Gives each test a file of old bytes with a second hard link, and a state folder of its own where
// the records are kept. The members are initialised before the constructor body runs, so the
// folder and the old bytes are ready when it writes the file.
class SaveRecovery : public ::testing::Test {
 protected:
  SaveRecovery() {
    WriteBytes(Target(), Old);
    fs::create_hard_link(Target(), folder.Path("second name"));
  }

  std::string Target() const { return folder.Path("f.txt"); }
  std::string Restored() const {
    return "Das Speichern von \"" + Target() +
           "\" wurde unterbrochen. Die alte Fassung ist wiederhergestellt.";
  }

  const std::string Old = std::string(300000, 'o');
  const std::string New = std::string(300000, 'n');
  TempFolder folder;
  TempFolder stateHome;
  // Has to stay below stateHome, whose path it takes: members are initialised in the order of
  // their declaration.
  testsupport::StateFolderAt state{stateHome.Path("state")};
};

TEST_F(SaveRecovery, IsToldAtTheStartAndAtTheNextSaveInOneMessageWhileTheNoticeLives) {
  // Outlives the notice, so that messages can still be counted once the notice is gone.
  testsupport::ScriptedDialogs dialogs;
  testsupport::KillWhileWritingInPlace(Target(), New);
  ASSERT_NE(ReadBytes(Target()), Old);
  {
    const platform::SaveRecoveryNotice notice(dialogs);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, Restored());
    EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Meldung");
    EXPECT_EQ(ReadBytes(Target()), Old);

    testsupport::KillWhileWritingInPlace(Target(), New);
    // Saving an unrelated file is enough to recover the interrupted one and to report it through
    // the living notice.
    ASSERT_TRUE(platform::SaveFile(folder.Path("other.txt"), "x", nullptr));
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].text, Restored());
    EXPECT_EQ(ReadBytes(Target()), Old);
  }
  // With the notice gone the next save still restores the file, but the count of messages stays at
  // two.
  testsupport::KillWhileWritingInPlace(Target(), New);
  ASSERT_TRUE(platform::SaveFile(folder.Path("other.txt"), "y", nullptr));
  EXPECT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(ReadBytes(Target()), Old);
  // The old bytes must also show under the second name, so putting a new file under the first name
  // alone would not do.
  EXPECT_EQ(ReadBytes(folder.Path("second name")), Old);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()),
            (std::set<std::string>{"f.txt", "second name", "other.txt"}));
  EXPECT_EQ(state.Left(), std::set<std::string>{});
}

// The file's folder on a stick that is not plugged in: the record waits for it.
TEST_F(SaveRecovery, WaitsForAFolderThatIsNotThere) {
  testsupport::KillWhileWritingInPlace(Target(), New);
  const std::string away = stateHome.Path("away");
  fs::rename(folder.Root(), away);
  EXPECT_EQ(platform::RecoverInterruptedSaves(), std::vector<std::string>{});
  EXPECT_EQ(state.Left().size(), 1u);
  // The folder has to return under its former name, as the record finds the file by its path.
  fs::rename(away, folder.Root());
  EXPECT_EQ(platform::RecoverInterruptedSaves(), std::vector<std::string>{Restored()});
  EXPECT_EQ(ReadBytes(Target()), Old);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()), (std::set<std::string>{"f.txt", "second name"}));
  EXPECT_EQ(state.Left(), std::set<std::string>{});
}

// Another program's save that is still running: its record stays until it ends.
TEST_F(SaveRecovery, LeavesTheRecordOfASaveStillRunningAlone) {
  // Output still buffered at the fork would exist in both processes and could appear twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool reserved = false;
    platform::SaveFile(Target(), New, nullptr, [&reserved](platform::SaveStep step) {
      // The flag lets the child stop only once, should this step come again.
      if (!reserved && step == platform::SaveStep::Reserve) {
        reserved = true;
        ::raise(SIGSTOP);
      }
      return 0;
    });
    ::_exit(0);
  }
  int status = 0;
  // WUNTRACED makes the wait return for a stopped child too; without it the test would hang, since
  // the child does not end by itself.
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(platform::RecoverInterruptedSaves(), std::vector<std::string>{});
  EXPECT_EQ(state.Left().size(), 1u);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()).size(), 3u) << "the copy beside the file";
  ::kill(child, SIGKILL);
  // Waiting for the child makes sure it has ended before recovery looks at its record again.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The save was stopped before it changed the target, so the message says unchanged where the
  // other tests expect restored.
  EXPECT_EQ(platform::RecoverInterruptedSaves(),
            std::vector<std::string>{"Das Speichern von \"" + Target() +
                                     "\" wurde unterbrochen. Die alte Datei ist unverändert."});
  EXPECT_EQ(ReadBytes(Target()), Old);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()), (std::set<std::string>{"f.txt", "second name"}));
  EXPECT_EQ(state.Left(), std::set<std::string>{});
}

}  // namespace
