// SPDX-License-Identifier: MIT
#include "klikan/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks which data folder belongs to a program folder, by making small folder trees below a
// temporary root and comparing whole paths. Each layout lists the folders to make, the program
// folder to ask about and the folder expected, both relative to the root.
struct Layout {
  const char* what;
  std::vector<std::string> folders;  // made below the temporary root
  std::string programFolder;         // below the root, with its final slash
  std::string expected;              // below the root
};

TEST(DataFolder, IsShareCliquenBesideAnInstalledBinAndElseTheProgramsOwn) {
  const std::vector<Layout> layouts{
      {"installed", {"usr/bin", "usr/share/cliquen"}, "usr/bin/", "usr/share/cliquen/"},
      {"build tree", {"build/bin"}, "build/bin/", "build/bin/"},
      {"another program's share folder only",
       {"usr/bin", "usr/share/other"},
       "usr/bin/",
       "usr/bin/"},
  };
  for (const Layout& layout : layouts) {
    // A new root for each layout, so that usr/share/cliquen from the first one is not there when
    // the third expects to do without it.
    testsupport::TempFolder temp;
    for (const std::string& folder : layout.folders) fs::create_directories(temp.Root() / folder);
    // The paths are joined as plain strings, so the root needs its own final slash.
    const std::string root = temp.Root().string() + "/";
    EXPECT_EQ(klikan::DataFolder(root + layout.programFolder), root + layout.expected)
        << layout.what;
  }
}

TEST(DataFolder, OfTheTestsIsTheirOwnFolderWhereTheBuildMakesTheFiles) {
  EXPECT_EQ(klikan::DataFolder(), platform::ProgramFolder());
}

}  // namespace
