// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "klikan/Program.h"
#include "support/KilledSaves.h"
#include "support/SavedFiles.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ReadBytes;

// A list saved over a file with a second name, killed while written over: when
// klikan starts next, the old list is back and one message says so.
TEST(SaveRecoveryAtStart, ASaveKilledMidwayIsPutRightAndToldWhenKlikanStarts) {
  testsupport::TempFolder folder;
  testsupport::TempFolder stateHome;
  const testsupport::StateFolderAt state(stateHome.Path("state"));
  const std::string list = folder.Path("liste.txt");
  const std::string old(200000, 'o');
  testsupport::WriteBytes(list, old);
  std::filesystem::create_hard_link(list, folder.Path("zweiter Name.txt"));
  testsupport::KillWhileWritingInPlace(list, std::string(200000, 'n'));
  ASSERT_NE(ReadBytes(list), old);

  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program(&dialogs);
  program.ShowMainWindow();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text,
            "Das Speichern von \"" + list +
                "\" wurde unterbrochen. Die alte Fassung ist wiederhergestellt.");
  EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Meldung");
  EXPECT_EQ(ReadBytes(list), old);
  EXPECT_EQ(ReadBytes(folder.Path("zweiter Name.txt")), old);
  EXPECT_EQ(testsupport::NamesIn(folder.Root()),
            (std::set<std::string>{"liste.txt", "zweiter Name.txt"}));
  EXPECT_EQ(state.Left(), std::set<std::string>{});
}

}  // namespace
