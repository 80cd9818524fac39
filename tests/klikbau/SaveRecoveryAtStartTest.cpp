// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <set>
#include <string>

#include "support/GiveUp.h"
#include "support/KilledSaves.h"
#include "support/SavedFiles.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ReadBytes;

// klikbau started as a user starts it puts right a save that was killed while
// it wrote over a file, before its message waits for the user.
TEST(StartedKlikbau, PutsRightASaveKilledMidwayWhenItStarts) {
  testsupport::TempFolder folder;
  testsupport::TempFolder stateHome;
  // Has to exist before the save is killed and before the program starts, as both are to use this
  // folder.
  const testsupport::StateFolderAt state(stateHome.Path("state"));
  const std::string list = folder.Path("kanten.txt");
  // Old and new contents have the same length but different letters, so a partly written file
  // differs in its bytes, not its size.
  const std::string old(200000, 'o');
  testsupport::WriteBytes(list, old);
  // A second name for the same file: putting the old bytes back must reach both names, which
  // replacing the file under one name would not do.
  std::filesystem::create_hard_link(list, folder.Path("zweiter Name.txt"));
  testsupport::KillWhileWritingInPlace(list, std::string(200000, 'n'));
  // Makes sure the killed save really left damage to repair.
  ASSERT_NE(ReadBytes(list), old);

  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  program.start(QStringLiteral(KLIKBAU_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(testsupport::GiveUpMs));
  // The program does not end by itself, so the test polls until nothing is left in the state
  // folder or the time is up, and then kills it.
  const QDeadlineTimer giveUp(testsupport::GiveUpMs);
  while (!state.Left().empty() && !giveUp.hasExpired()) QThread::msleep(10);
  program.kill();
  program.waitForFinished(testsupport::GiveUpMs);

  EXPECT_EQ(ReadBytes(list), old);
  EXPECT_EQ(ReadBytes(folder.Path("zweiter Name.txt")), old);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()),
            (std::set<std::string>{"kanten.txt", "zweiter Name.txt"}));
  EXPECT_EQ(state.Left(), std::set<std::string>{});
}

}  // namespace
