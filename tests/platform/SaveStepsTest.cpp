// SPDX-License-Identifier: MIT
// A save ended by a kill, or made to fail, at each of its steps in turn, on
// each of its ways: what is left, and what the next start makes of it.
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/FileIo.h"
#include "support/AccessList.h"
#include "support/KilledSaves.h"
#include "support/SavedFiles.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

using platform::SaveHook;
using platform::SaveStep;
using testsupport::FactsOf;
using testsupport::FileFacts;
using testsupport::NamesIn;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

// Lines that tell where in a file a piece comes from, in several pieces of a write.
std::string Lines(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += word + " line " + std::to_string(i) + "\r\n";
  return text;
}

const std::string Old = Lines("old", 9000);
const std::string New = Lines("new", 12000);

enum class Way { NewFile, Replaced, SecondName, LockedFolder, LinkChain };

struct SaveCase {
  const char* name;
  Way way;
  bool nameless;  // whether the system makes nameless files
};

void PrintTo(const SaveCase& saveCase, std::ostream* out) {
  *out << saveCase.name;
}

const SaveCase Cases[] = {
    {"a new file", Way::NewFile, true},
    {"a new file without nameless files", Way::NewFile, false},
    {"replaced", Way::Replaced, true},
    {"replaced without nameless files", Way::Replaced, false},
    {"in place for a second name", Way::SecondName, true},
    {"in place for a second name without nameless files", Way::SecondName, false},
    {"in place in a folder without write access", Way::LockedFolder, true},
    {"through a chain of links", Way::LinkChain, true},
};

// Everything a file can have that a save must keep, as far as this system and
// this user allow: another owner and group, set-group-id, an access list, an
// attribute, the "no dump" flag.
void GiveEverything(const std::string& path) {
  if (::geteuid() == 0 && ::chown(path.c_str(), 65534, 65534) != 0) std::printf("no chown\n");
  ::chmod(path.c_str(), 02660);
  const std::string acl = testsupport::AccessListWithUser4242(0);
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    std::printf("no access list here\n");
  }
  if (::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0) std::printf("no attributes here\n");
  if (const int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
    int flags = FS_NODUMP_FL;
    if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) std::printf("no file flags here\n");
    ::close(fd);
  }
}

class SaveSteps : public ::testing::TestWithParam<SaveCase> {
 protected:
  // Sets the scene up, as the user nobody where the case needs it, and runs body there.
  void Run(const std::function<void()>& body) {
    fs::create_directory(folder.Path("dir"));
    if (Way() != Way::NewFile) WriteBytes(Target(), Old);
    testsupport::AsUnprivilegedUser(folder.Root(), [&] {
      if (Way() != Way::NewFile) GiveEverything(Target());
      if (Way() == Way::SecondName) fs::create_hard_link(Target(), folder.Path("dir/second name"));
      if (Way() == Way::LinkChain) {
        fs::create_symlink("second link", folder.Path("dir/first link"));
        fs::create_symlink("f.txt", folder.Path("dir/second link"));
      }
      // Writable again however the body ends, so that the folder can be removed.
      struct Unlocked {
        std::string folder;
        ~Unlocked() { ::chmod(folder.c_str(), 0755); }
      } unlocked{folder.Path("dir")};
      if (Way() == Way::LockedFolder) ::chmod(folder.Path("dir").c_str(), 0555);
      before_ = FactsOf(Target());
      names_ = NamesIn(folder.Path("dir"));
      body();
    });
  }

  enum Way Way() const { return GetParam().way; }
  std::string Target() const { return folder.Path("dir/f.txt"); }
  std::string SavedName() const {
    return Way() == Way::LinkChain ? folder.Path("dir/first link") : Target();
  }

  // The save, through the hook, with nameless files refused where the case has none.
  bool Save(const SaveHook& hook, std::string* error = nullptr) const {
    const bool nameless = GetParam().nameless;
    return platform::SaveFile(SavedName(), New, error, [&hook, nameless](SaveStep step) {
      if (!nameless && step == SaveStep::OpenNameless) return EOPNOTSUPP;
      return hook(step);
    });
  }

  std::optional<std::string> Content() const {
    return fs::exists(Target()) ? std::optional(ReadBytes(Target())) : std::nullopt;
  }

  // A whole copy of the old content, in the folder or the state folder.
  bool OldContentKept() const {
    for (const std::string& where : {folder.Path("dir"), folder.Path("state/cliquen")}) {
      if (!fs::exists(where)) continue;
      for (const auto& entry : fs::directory_iterator(where)) {
        if (entry.path().string().ends_with("~") && ReadBytes(entry.path().string()) == Old) {
          return true;
        }
      }
    }
    return false;
  }

  // The target whole, old or new, with all it had; nothing beside it.
  void ExpectWholeAndNothingLeft() const {
    const std::optional<std::string> content = Content();
    if (Way() == Way::NewFile) {
      EXPECT_TRUE(!content || content == New);
    } else {
      EXPECT_TRUE(content == Old || content == New) << "neither the old content nor the new";
      EXPECT_EQ(FactsOf(Target()), before_);
    }
    if (Way() == Way::SecondName) {
      EXPECT_EQ(ReadBytes(folder.Path("dir/second name")), content);
    }
    if (Way() == Way::LinkChain) {
      EXPECT_EQ(fs::read_symlink(folder.Path("dir/first link")), "second link");
      EXPECT_EQ(fs::read_symlink(folder.Path("dir/second link")), "f.txt");
    }
    std::set<std::string> names = NamesIn(folder.Path("dir"));
    if (Way() == Way::NewFile) names.erase("f.txt");
    EXPECT_EQ(names, names_);
    EXPECT_EQ(state.Left(), std::set<std::string>{});
  }

  // The target as it was before the save.
  void PutBack() const {
    if (Way() == Way::NewFile) {
      fs::remove(Target());
    } else {
      WriteBytes(Target(), Old);
    }
  }

  std::string Interrupted() const {
    return "Das Speichern von \"" + Target() + "\" wurde unterbrochen.";
  }

  TempFolder folder;
  testsupport::StateFolderAt state{folder.Path("state")};
  FileFacts before_;

 private:
  std::set<std::string> names_;
};

// After each kill the target is whole, or the old content is whole beside it;
// after the next start's recovery the target is whole, keeps all it had, and
// nothing else is left.
TEST_P(SaveSteps, KilledAtAnyStepTheNextStartLeavesTheOldOrTheNewContentAndNothingElse) {
  Run([&] {
    const testsupport::HookedSave save = [&](const SaveHook& hook) { return Save(hook); };
    const int steps = testsupport::StepsOf(save);
    PutBack();
    ASSERT_GT(steps, 3);
    for (int stop = 1; stop <= steps + 1; ++stop) {
      SCOPED_TRACE("killed at step " + std::to_string(stop));
      const bool finished = testsupport::SaveKilledAt(stop, save);
      EXPECT_EQ(finished, stop > steps);
      const std::optional<std::string> content = Content();
      const bool whole =
          content == New || content == (Way() == Way::NewFile ? std::nullopt : std::optional(Old));
      EXPECT_TRUE(whole || OldContentKept()) << "neither whole nor recoverable";
      if (Way() != Way::NewFile) {
        EXPECT_EQ(FactsOf(Target()), before_);
      }

      const std::vector<std::string> done = platform::RecoverInterruptedSaves();
      ASSERT_LE(done.size(), 1u);
      if (finished) {
        EXPECT_TRUE(done.empty());
      }
      if (!done.empty()) {
        EXPECT_TRUE(done[0].starts_with(Interrupted())) << done[0];
      }
      if (!whole) {
        EXPECT_EQ(done, std::vector<std::string>{Interrupted() +
                                                 " Die alte Fassung ist wiederhergestellt."});
        EXPECT_EQ(Content(), Old);
      }
      ExpectWholeAndNothingLeft();
      PutBack();
    }
  });
}

// A full disk at any step: the save is refused with the reason and keeps the
// old file, or gets round it (a copy not needed, a record that can wait).
TEST_P(SaveSteps, FullDiskAtAnyStepKeepsTheOldFileAndSaysWhy) {
  Run([&] {
    const int steps = testsupport::StepsOf([&](const SaveHook& hook) { return Save(hook); });
    PutBack();
    for (int failing = 1; failing <= steps; ++failing) {
      SCOPED_TRACE("step " + std::to_string(failing));
      std::string error;
      int count = 0;
      const bool saved =
          Save([&count, failing](SaveStep) { return ++count == failing ? ENOSPC : 0; }, &error);
      if (saved) {
        EXPECT_EQ(Content(), New);
      } else if (Way() == Way::NewFile) {
        EXPECT_EQ(error, "Auf dem Datenträger ist kein Platz mehr frei.");
        EXPECT_FALSE(Content());
      } else if (Way() == Way::Replaced || Way() == Way::LinkChain) {
        EXPECT_EQ(error,
                  "Auf dem Datenträger ist kein Platz mehr frei. Die neue Datei braucht Platz "
                  "neben der alten. Die alte Datei ist unverändert.");
        EXPECT_EQ(Content(), Old);
      } else {
        EXPECT_NE(error.find("Auf dem Datenträger ist kein Platz mehr frei."), std::string::npos)
            << error;
        EXPECT_TRUE(error.ends_with(" Die alte Datei ist unverändert.")) << error;
        EXPECT_EQ(Content(), Old);
      }
      platform::RecoverInterruptedSaves();
      ExpectWholeAndNothingLeft();
      PutBack();
    }
  });
}

// Where putting the old content back fails too, the error says where the copy
// is, and the next start puts it back.
TEST_P(SaveSteps, WhereTheOldContentCannotBePutBackTheNextStartDoesIt) {
  Run([&] {
    const int steps = testsupport::StepsOf([&](const SaveHook& hook) { return Save(hook); });
    PutBack();
    bool copyNamed = false;
    for (int failing = 1; failing <= steps; ++failing) {
      SCOPED_TRACE("steps from " + std::to_string(failing));
      std::string error;
      int count = 0;
      // Only the record's removal may fail with the new content whole: the next start removes it.
      if (Save([&count, failing](SaveStep) { return ++count >= failing ? EIO : 0; }, &error)) {
        EXPECT_EQ(Content(), New);
        EXPECT_EQ(platform::RecoverInterruptedSaves(),
                  std::vector<std::string>{
                      Interrupted() + " Die neue Fassung war schon ganz gespeichert und bleibt."});
        ExpectWholeAndNothingLeft();
        PutBack();
        continue;
      }
      const std::string note = " Der alte Inhalt steht in \"";
      const std::size_t at = error.find(note);
      if (at != std::string::npos) {
        copyNamed = true;
        EXPECT_EQ(error.substr(0, at), "Der Datenträger meldet einen Fehler.");
        const std::string end = "\"; beim nächsten Start wird er zurückgeschrieben.";
        ASSERT_TRUE(error.ends_with(end)) << error;
        const std::string copy =
            error.substr(at + note.size(), error.size() - at - note.size() - end.size());
        EXPECT_EQ(ReadBytes(copy), Old);
        const std::string copyFolder =
            Way() == Way::LockedFolder ? folder.Path("state/cliquen") : folder.Path("dir");
        EXPECT_EQ(fs::path(copy).parent_path(), copyFolder);
        const std::vector<std::string> done = platform::RecoverInterruptedSaves();
        ASSERT_EQ(done.size(), 1u);
        EXPECT_TRUE(done[0] == Interrupted() + " Die alte Fassung ist wiederhergestellt." ||
                    done[0] == Interrupted() + " Die alte Datei ist unverändert.")
            << done[0];
      }
      platform::RecoverInterruptedSaves();
      EXPECT_TRUE(Way() == Way::NewFile ? !Content() : Content() == Old);
      ExpectWholeAndNothingLeft();
      PutBack();
    }
    const bool inPlace = Way() == Way::SecondName || Way() == Way::LockedFolder;
    EXPECT_EQ(copyNamed, inPlace) << "only a file written in place needs a copy";
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSteps, ::testing::ValuesIn(Cases), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
});

}  // namespace
